#include "platform/db/SqlParams.h"

#include <gtest/gtest.h>

using platform::db::toPositional;

TEST(SqlParams, NamesBecomePositionalPlaceholdersOutsideQuotesAndComments)
{
    struct Case { const char* sql; const char* positional; QStringList names; };
    const Case cases[] = {
        {"select cValue from config where cMegNev=:p_MegNev", "select cValue from config where cMegNev=?", {"p_MegNev"}},
        {"update labels set reorder=reorder+:inc where reorder>= :azon", "update labels set reorder=reorder+? where reorder>= ?", {"inc", "azon"}},
        // the same name twice is two parameters, bound by position
        {"select :a, :a", "select ?, ?", {"a", "a"}},
        {"select ':x', \":y\", [z:w], :v", "select ':x', \":y\", [z:w], ?", {"v"}},
        {"select 1 -- :no\n, :yes /* :no */", "select 1 -- :no\n, ? /* :no */", {"yes"}},
        {"select time('12:30')", "select time('12:30')", {}},
        {"select a: from t", "select a: from t", {}},
    };
    for (const auto& c : cases) {
        const auto out = toPositional(QString::fromUtf8(c.sql));
        EXPECT_EQ(out.sql, QString::fromUtf8(c.positional)) << c.sql;
        EXPECT_EQ(out.names, c.names) << c.sql;
    }
}
