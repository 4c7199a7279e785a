#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// An SQL text whose ":name" parameters are replaced by "?" so that they bind purely by position,
// in the order of their appearance; a name used twice is two parameters. Colons inside quoted
// texts, quoted identifiers and comments are left alone.
struct PositionalSql {
    QString sql;
    QStringList names;  // one entry per parameter, in order
};

PositionalSql toPositional(const QString& sql);

// An identifier in double quotes, any double quote in it doubled.
QString quotedIdentifier(const QString& identifier);

} // namespace platform::db
