#pragma once

#include <QString>

namespace platform {

// A named single-instance lock: an exclusive, non-blocking lock on a file named after the lock in
// the per-user runtime folder (XDG_RUNTIME_DIR, else the temporary folder). A second holder is
// refused at once, whether it is another process or another object of this process. The lock goes
// away when its object releases it or dies, and with its process: nothing has to clean up after a
// crash.
class InstanceLock {
public:
    explicit InstanceLock(QString name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting. False when someone else holds it. When the lock file itself
    // cannot be made (no writable folder), the lock still counts as taken but only guards against
    // a second holder within this process; that never stops the caller.
    bool tryLock();
    // Gives the lock up; harmless when it is not held.
    void unlock();
    bool isLocked() const { return locked_; }
    // False when the lock holds only within this process (see tryLock).
    bool isSystemWide() const { return fd_ >= 0; }

    // The file that carries the lock of this name.
    static QString filePath(const QString& name);

private:
    QString name_;
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace platform
