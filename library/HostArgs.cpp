#include "HostArgs.h"

#include <QFileInfo>

QByteArray hostBytes(const char* text, int32_t length)
{
    if (!text || length < 1)
        return {};
    return QByteArray(text, length);
}

HostFolder::HostFolder(const char* folder, int32_t length) : folder_(hostBytes(folder, length)) {}

bool HostFolder::exists() const
{
    return !path().isEmpty() && !path().contains(QChar(0)) && QFileInfo(path()).isDir();
}
