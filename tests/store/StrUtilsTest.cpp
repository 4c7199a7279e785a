#include "store/StrUtils.h"

#include <gtest/gtest.h>

TEST(PadLeft, PadsShortTextsAndNeverCuts)
{
    struct Case { const char* s; QChar pad; int len; const char* expected; };
    const Case cases[] = {
        {"7", u'0', 4, "0007"},
        {"", u'0', 4, "0000"},
        {"123", u'0', 4, "0123"},
        {"1234", u'0', 4, "1234"},
        {"12345", u'0', 4, "12345"},    // longer: unchanged, not cut
        {"7", QChar(), 4, "7"},         // zero character: unchanged
        {"", QChar(), 4, ""},
        {"7", u'0', 0, "7"},
        {"7", u'0', -3, "7"},
        {"ab", u' ', 5, "   ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadLeft(QString::fromUtf8(c.s), c.pad, c.len), QString::fromUtf8(c.expected))
            << '"' << c.s << "\" len " << c.len;
}
