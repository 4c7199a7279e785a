#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Makes `path` a regular file holding exactly `bytes`. The bytes go into a new file beside it,
// which reaches the disk and then takes the name, so whatever stood there (a link, a FIFO, a
// device) is replaced, never written through, and a failed write leaves the earlier file whole.
// The new file has the owner, group and permission bits of a regular file with no other name that
// stood there (otherwise mode 0666 less the umask and the process's owner). Where the folder takes
// no new file, or the process may not give the new file that owner or group (another user's file),
// the existing file is written in place, but only when it is a regular file with no other name;
// its earlier content stays whole until the new bytes are sure to fit, and what was written
// reaches the disk before the call returns. Where the process may neither give the new file that
// owner nor write the existing file, the new file takes the name all the same, as the process's
// own, with the earlier group and permission bits where the process may give it that group (else
// with the mode it was made with).
// Raises EFileError "I/O error: cannot create|write <path>: <the system's reason>".
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace platform
