#include "StrUtils.h"

QString PadLeft(const QString& s, QChar padChar, int len)
{
    if (padChar.isNull() || s.size() >= len)
        return s;
    return QString(len - s.size(), padChar) + s;
}

QString Trim(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first].unicode() <= 32)
        ++first;
    while (last > first && s[last - 1].unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}

QString DigitsOf(const QString& s)
{
    QString digits;
    for (const QChar ch : s)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    return digits;
}
