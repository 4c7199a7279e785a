#pragma once

#include <QString>

namespace platform {

// A single-instance lock on a given file: an exclusive, non-blocking flock on the file itself.
// Every process that opens the file meets it, whatever its user or runtime folder, and the file
// needs only to be readable. A second holder is refused at once, whether it is another process
// or another object of this process. The lock goes away when its object releases it or dies, and
// with its process: nothing has to clean up after a crash. It is never an fcntl lock: a file that
// SQLite works on carries SQLite's own fcntl locks, and any close of the file in the process
// would drop one.
class InstanceLock {
public:
    enum class Outcome { Held, HeldElsewhere, Unavailable };

    explicit InstanceLock(QString file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting: Held, HeldElsewhere when someone else holds it, Unavailable
    // when no lock can be made on the file at all (it is missing or cannot be read, or the system
    // refuses the lock); then error() tells why.
    Outcome tryLock();
    // Gives the lock up; harmless when it is not held.
    void unlock();
    bool isLocked() const { return fd_ >= 0; }
    const QString& error() const { return error_; }

private:
    QString file_;
    QString error_;
    int fd_ = -1;
};

} // namespace platform
