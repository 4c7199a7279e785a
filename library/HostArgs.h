#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The texts a host hands over: a pointer and a signed 32-bit length. They are copied at once, so
// the host's memory is needed only during the call. A length below 1 or a null pointer is no text.
QByteArray hostBytes(const char* text, int32_t length);

// The host folder as a full path (a relative one taken from the current folder), always with a
// trailing separator; empty for no text.
QString hostFolder(const char* folder, int32_t length);

// True for a folder that exists. A text holding a zero byte never names one: the system would
// read only the part before it.
bool hostFolderExists(const QString& folder);
