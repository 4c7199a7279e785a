#pragma once

#include <QByteArray>

namespace platform {

// Opens `path` for reading, not inherited by programs the process starts and without waiting (the
// open of a FIFO would wait for ever for a writer), and keeps it only when it is a regular file.
// Returns the descriptor, or -1 with `error` the system's reason (an errno), or 0 when something
// other than a regular file stands at the name.
int openRegularFile(const QByteArray& path, int& error);

} // namespace platform
