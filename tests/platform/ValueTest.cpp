#include "platform/Exception.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>

using platform::db::Value;

TEST(Value, ConvertsStoredFormsToWhatTheReaderNeeds)
{
    // Settings come back as the column stores them; each reader converts.
    EXPECT_EQ(Value("42").toInt(), 42);
    EXPECT_EQ(Value(" 7 ").toInt(), 7);
    EXPECT_EQ(Value(2.5).toInt(), 2);           // half to even
    EXPECT_EQ(Value(3.5).toInt(), 4);
    EXPECT_EQ(Value(true).toInt(), 1);
    EXPECT_DOUBLE_EQ(Value("12.75").toDouble(), 12.75);
    EXPECT_DOUBLE_EQ(Value(qint64(5)).toDouble(), 5.0);
    EXPECT_TRUE(Value("True").toBool());
    EXPECT_TRUE(Value("true").toBool());
    EXPECT_FALSE(Value("False").toBool());
    EXPECT_FALSE(Value(0).toBool());
    EXPECT_TRUE(Value(-1).toBool());
    EXPECT_TRUE(Value("1").toBool());
    EXPECT_FALSE(Value("0").toBool());
    EXPECT_EQ(Value().toString(), QString());
    EXPECT_EQ(Value(true).toString(), QStringLiteral("True"));
    EXPECT_EQ(Value(0.1).toString(), QStringLiteral("0.1"));
    EXPECT_EQ(Value(qint64(2147483647)).toString(), QStringLiteral("2147483647"));
}

TEST(Value, ValueThatDoesNotConvertRaisesConversionError)
{
    EXPECT_THROW(Value("six").toInt(), platform::EConvertError);
    EXPECT_THROW(Value("").toInt(), platform::EConvertError);
    EXPECT_THROW(Value("1,5").toDouble(), platform::EConvertError);
    EXPECT_THROW(Value("yes").toBool(), platform::EConvertError);
    EXPECT_THROW(Value().toInt(), platform::EConvertError);
    EXPECT_THROW(Value().toBool(), platform::EConvertError);
    EXPECT_THROW(Value(qint64(1) << 40).toInt(), platform::EConvertError);
    try {
        Value("six").toInt();
    } catch (const platform::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'six' is not a valid integer value"));
        EXPECT_STREQ(e.className(), "EConvertError");
    }
}
