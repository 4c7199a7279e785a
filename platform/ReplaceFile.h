#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Makes `path` a regular file holding exactly `bytes`. The bytes go into a new file beside it
// (mode 0666 less the umask), which then takes the name, so whatever stood there (a link, a FIFO,
// a device) is replaced, never written through, and a failed write leaves the earlier file whole.
// Where the folder takes no new file, an existing file of that name is written in place, but only
// when it is a regular file with no other name. Raises EFileError "I/O error: cannot create|write
// <path>: <the system's reason>".
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace platform
