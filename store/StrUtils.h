#pragma once

#include <QChar>
#include <QString>

// S with PadChar put in front until it is Len characters long. A longer S comes back unchanged
// (never cut), and so does every S when PadChar is the zero character.
QString PadLeft(const QString& s, QChar padChar, int len);

// S without the characters of code 32 or less (blanks and control characters) at either end.
QString Trim(const QString& s);

// The characters '0' to '9' of S, in their order.
QString DigitsOf(const QString& s);
