#pragma once

#include "platform/InstanceLock.h"

#include <QString>

// The single-instance lock of one working call, in two parts taken in this order: the process's
// one turn (a call works on the process's one data module and main window, whatever its data
// folder) and the lock on the data folder's user database, which every process working on those
// databases meets. A call refused its turn never opens the file: closing it would drop the locks
// that SQLite holds on it for the running call. Both parts go when the object dies.
class CallLock {
public:
    using Outcome = platform::InstanceLock::Outcome;

    explicit CallLock(QString lockFile);
    ~CallLock();
    CallLock(const CallLock&) = delete;
    CallLock& operator=(const CallLock&) = delete;

    // Held; HeldElsewhere when another call of this process runs or another process works on the
    // data folder; Unavailable when the turn is this call's but no lock can be made on the file
    // (error() tells why), so that the call may go on without it.
    Outcome tryLock();
    // Whether this call has the process's turn; once taken it is kept until the object dies,
    // whatever became of the file's lock.
    bool hasProcessTurn() const { return hasTurn_; }
    const QString& error() const { return fileLock_.error(); }

private:
    platform::InstanceLock fileLock_;
    bool hasTurn_ = false;
};
