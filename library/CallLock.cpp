#include "CallLock.h"

#include <atomic>
#include <utility>

namespace {

// Whether a working call of this process holds its turn. A flag rather than a mutex: a call made
// from inside the running call, on its own thread, is refused as one from another thread is.
std::atomic<bool> processTurnTaken{false};

} // namespace

CallLock::CallLock(QString lockFile) : fileLock_(std::move(lockFile)) {}

CallLock::~CallLock()
{
    fileLock_.unlock();
    if (hasTurn_)
        processTurnTaken.store(false);
}

CallLock::Outcome CallLock::tryLock()
{
    if (!hasTurn_) {
        if (processTurnTaken.exchange(true))
            return Outcome::HeldElsewhere;
        hasTurn_ = true;
    }
    // The turn stays this object's until it dies, also when the file is locked by another process:
    // the call then ends at once.
    return fileLock_.tryLock();
}
