#include "app/ClockText.h"

namespace {

// A time format without its time-zone letters ("t", outside quoted text), together with what
// sets them apart from the time: brackets around them ("(t)", "[t]"), and the blanks and comma
// before them, or the blanks after them where they lead the format.
QString withoutTimeZone(const QString& format)
{
    qsizetype from = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size() && from < 0; ++i) {
        if (format[i] == u'\'')
            quoted = !quoted;
        else if (!quoted && format[i] == u't')
            from = i;
    }
    if (from < 0)
        return format;
    qsizetype to = from;
    while (to < format.size() && format[to] == u't')
        ++to;
    if (from > 0 && to < format.size()
        && ((format[from - 1] == u'(' && format[to] == u')') || (format[from - 1] == u'[' && format[to] == u']'))) {
        --from;
        ++to;
    }
    if (from == 0) {
        while (to < format.size() && format[to].isSpace())
            ++to;
    } else {
        while (from > 0 && (format[from - 1].isSpace() || format[from - 1] == u','))
            --from;
    }
    return format.left(from) + format.mid(to);
}

} // namespace

QString clockText(const QDateTime& at, const QLocale& locale, const QFontMetrics& metrics, int room)
{
    const QString time =
        QStringLiteral("  ") + locale.toString(at.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    const QString withLongDate = locale.toString(at.date(), QLocale::LongFormat) + time;
    if (metrics.horizontalAdvance(withLongDate) <= room)
        return withLongDate;
    return locale.toString(at.date(), QLocale::ShortFormat) + time;
}
