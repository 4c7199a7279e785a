#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The texts a host hands over: a pointer and a signed 32-bit length. They are copied at once, so
// the host's memory is needed only during the call. A length below 1 or a null pointer is no text.
QByteArray hostBytes(const char* text, int32_t length);

// The host folder of one call, named by the bytes the host passed, whatever their encoding. A
// relative folder is taken from the current folder at the time of the call.
class HostFolder {
public:
    HostFolder(const char* folder, int32_t length);
    ~HostFolder();
    HostFolder(const HostFolder&) = delete;
    HostFolder& operator=(const HostFolder&) = delete;

    // The folder as a full path, always with a trailing separator; empty for no text. A name that
    // is not UTF-8 cannot be held in a path of Qt's, which would name another folder: such a
    // folder is opened for the call and reached through its descriptor (/proc/self/fd/N/).
    const QString& path() const { return path_; }
    // True for a folder that exists. A text holding a zero byte never names one: the system would
    // read only the part before it.
    bool exists() const;

private:
    QString path_;
    int descriptor_ = -1;
};
