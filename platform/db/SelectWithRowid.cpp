#include "SelectWithRowid.h"

#include <algorithm>
#include <vector>

namespace platform::db {
namespace {

// A word of the statement outside brackets, quotes and comments, in lower case, and where it starts.
struct Word {
    QString text;
    qsizetype at;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

// Just past the quoted name or text that starts at `at`, closed by `close`; a doubled closing
// quote stands for itself, except in a name in square brackets.
qsizetype pastQuoted(const QString& sql, qsizetype at, QChar close)
{
    for (qsizetype i = at + 1; i < sql.size(); ++i) {
        if (sql[i] != close)
            continue;
        if (close != QLatin1Char(']') && i + 1 < sql.size() && sql[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

// Just past the end of `marker` searched from `at`; the end of the statement without one.
qsizetype pastMarker(const QString& sql, qsizetype at, QLatin1String marker)
{
    const qsizetype found = sql.indexOf(marker, at);
    return found < 0 ? sql.size() : found + marker.size();
}

std::vector<Word> topLevelWords(const QString& sql)
{
    std::vector<Word> words;
    int depth = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QStringView two = QStringView(sql).mid(i, 2);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            i = pastQuoted(sql, i, c);
        } else if (c == QLatin1Char('[')) {
            i = pastQuoted(sql, i, QLatin1Char(']'));
        } else if (two == QLatin1String("--")) {
            i = pastMarker(sql, i, QLatin1String("\n"));
        } else if (two == QLatin1String("/*")) {
            i = pastMarker(sql, i + 2, QLatin1String("*/"));
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < sql.size() && isWordChar(sql[i]))
                ++i;
            if (depth == 0)
                words.push_back({sql.mid(start, i - start).toLower(), start});
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            ++i;
        }
    }
    return words;
}

} // namespace

QString withRowidColumn(const QString& sql)
{
    const std::vector<Word> words = topLevelWords(sql);
    if (words.empty() || (words.front().text != QLatin1String("select") && words.front().text != QLatin1String("with")))
        return {};
    // The outermost select: the common table expressions of a WITH are in brackets.
    const auto select = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == QLatin1String("select"); });
    if (select == words.end() || (select + 1 != words.end() && select[1].text == QLatin1String("distinct")))
        return {};
    for (auto word = select + 1; word != words.end(); ++word) {
        // The FROM of "a is [not] distinct from b" in a result column is not the select's.
        if (word->text == QLatin1String("from") && word[-1].text != QLatin1String("distinct"))
            return sql.left(word->at) + QStringLiteral(",rowid as \"%1\" ").arg(AddedRowidColumn) + sql.mid(word->at);
    }
    return {};
}

} // namespace platform::db
