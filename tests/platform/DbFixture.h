#pragma once

#include "platform/db/Connection.h"
#include "platform/db/SqliteApi.h"

#include "support/Recorders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A connection to a new, empty database file in a temporary folder, through the host folder's
// SQLite client.
class DbFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("test.db"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));  // an empty file is an empty SQLite database
        f.close();
        connection.setApi(platform::db::SqliteApi::load(testHostDir() + QStringLiteral("libsqlite3.so.0")));
        connection.connect(file);
    }

    QTemporaryDir dir;
    QString file;
    platform::db::Connection connection;
};
