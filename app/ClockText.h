#pragma once

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QString>

// The text of the status bar's clock at a moment: the locale's long date, two blanks and its long
// time without the time zone; where that is wider than the room (in pixels of the metrics' font),
// the short date takes the long one's place. The text is never cut.
QString clockText(const QDateTime& at, const QLocale& locale, const QFontMetrics& metrics, int room);
