#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// One value of a result as text; nullopt for NULL.
using Cell = std::optional<std::string>;

// Fresh copies of the built fixdb and userdb in a temporary folder, opened as the program
// opens them: fixdb as the main database, then userdb attached as schema "userdb" with its
// path bound as a parameter. Every failure throws std::runtime_error with SQLite's message.
class SuppliedDb {
public:
    // The copies go into a subfolder of that name, which may hold any character.
    explicit SuppliedDb(const QString& folderName = QStringLiteral("data"));
    ~SuppliedDb();
    SuppliedDb(const SuppliedDb&) = delete;
    SuppliedDb& operator=(const SuppliedDb&) = delete;

    void exec(const std::string& sql);
    // Every row of the statement, each a list of its columns.
    std::vector<std::vector<Cell>> rows(const std::string& sql);
    // The first column of every row.
    std::vector<Cell> column(const std::string& sql);
    // The first column of the first row; nullopt for no row or NULL.
    Cell scalar(const std::string& sql);
    // Whether the statement compiles, with SQLite's message when it does not.
    std::optional<std::string> prepareError(const std::string& sql);

    QString folder() const { return folder_; }

private:
    QTemporaryDir dir_;
    QString folder_;
    sqlite3* db_ = nullptr;
};
