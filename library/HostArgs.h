#pragma once

#include "platform/NamedFolder.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The texts a host hands over: a pointer and a signed 32-bit length. They are copied at once, so
// the host's memory is needed only during the call. A length below 1 or a null pointer is no text.
QByteArray hostBytes(const char* text, int32_t length);

// The host folder of one call, named by the bytes the host passed, whatever their encoding (and
// whatever the encoding of the current folder's name, from which a relative folder is taken at
// the time of the call). A relative folder names none when the current folder's name cannot be
// had, as when that folder was removed.
class HostFolder {
public:
    HostFolder(const char* folder, int32_t length);

    // The folder as a full path, always with a trailing separator; empty for no text. A folder
    // named in another encoding than UTF-8 is reached through its descriptor while the call runs
    // (platform::NamedFolder).
    const QString& path() const { return folder_.path(); }
    // True for a folder that exists. A text holding a zero byte never names one: the system would
    // read only the part before it.
    bool exists() const;

private:
    platform::NamedFolder folder_;
};
