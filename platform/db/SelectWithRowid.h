#pragma once

#include <QLatin1String>
#include <QString>

namespace platform::db {

// The name of the column that withRowidColumn adds.
inline constexpr QLatin1String AddedRowidColumn("query rowid");

// `sql` with "rowid" added, named AddedRowidColumn, as the last result column of its outermost
// select (before the select's FROM), so that each row comes with its row id in the table it was
// read from. Empty when `sql` is not a select with a FROM, or when the select drops duplicate
// rows (DISTINCT), which an added column would change. Whether the added column is a table's row
// id only SQLite can tell.
QString withRowidColumn(const QString& sql);

} // namespace platform::db
