#include "SuppliedDb.h"

#include "support/Recorders.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <stdexcept>

namespace {

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db) + (": " + sql));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

void copyOrThrow(const QString& from, const QString& to)
{
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}

}  // namespace

SuppliedDb::SuppliedDb(const QString& folderName)
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(folderName))
        throw std::runtime_error("cannot make the temporary data folder");
    folder_ = dir_.filePath(folderName) + QLatin1Char('/');
    copyOrThrow(testHostDir() + QStringLiteral("fixdb"), folder_ + QStringLiteral("fixdb"));
    copyOrThrow(testHostDir() + QStringLiteral("userdb"), folder_ + QStringLiteral("userdb"));

    // SQLITE_OPEN_CREATE left out: a missing copy must fail here, not become an empty file.
    const QByteArray fixdb = (folder_ + QStringLiteral("fixdb")).toUtf8();
    if (sqlite3_open_v2(fixdb.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot open fixdb: ") + sqlite3_errmsg(db_));

    Statement attach(db_, "ATTACH DATABASE ? AS userdb");
    const QByteArray userdb = (folder_ + QStringLiteral("userdb")).toUtf8();
    sqlite3_bind_text(attach.get(), 1, userdb.constData(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach.get()) != SQLITE_DONE)
        throw std::runtime_error(std::string("cannot attach userdb: ") + sqlite3_errmsg(db_));
}

SuppliedDb::~SuppliedDb()
{
    sqlite3_close(db_);
}

void SuppliedDb::exec(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(text + ": " + sql);
    }
}

std::vector<std::vector<Cell>> SuppliedDb::rows(const std::string& sql)
{
    Statement stmt(db_, sql);
    std::vector<std::vector<Cell>> result;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::vector<Cell> row;
        for (int i = 0; i < sqlite3_column_count(stmt.get()); ++i) {
            const auto* text = sqlite3_column_text(stmt.get(), i);
            row.push_back(text ? Cell(reinterpret_cast<const char*>(text)) : std::nullopt);
        }
        result.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db_) + (": " + sql));
    return result;
}

std::vector<Cell> SuppliedDb::column(const std::string& sql)
{
    std::vector<Cell> result;
    for (auto& row : rows(sql))
        result.push_back(row.at(0));
    return result;
}

Cell SuppliedDb::scalar(const std::string& sql)
{
    const auto all = rows(sql);
    return all.empty() ? std::nullopt : all.front().at(0);
}

std::optional<std::string> SuppliedDb::prepareError(const std::string& sql)
{
    try {
        Statement stmt(db_, sql);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return std::string(error.what());
    }
}
