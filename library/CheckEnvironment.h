#pragma once

#include "CallLock.h"

#include <QString>
#include <cstdint>

// The file that carries the single-instance lock of the host folder's data folder: its user
// database, which every process working on those databases opens, whatever its user. Empty when
// there is no data folder.
QString singleInstanceLockFile(const QString& hostFolder);

// Whether this call may work: it takes the single-instance lock into `lock` and checks that the
// data folder of the host folder holds both database files, telling the operator in a box about
// each problem found (another instance first). When another call of this process or another
// process holds the lock, the result is false; when no lock can be made on the file at all, the
// call goes on without one, said in one line on standard error. A call that has the process's
// turn puts the language chosen for the host program into effect first, so that its boxes speak
// it; one refused its turn leaves the running call's language alone.
bool CheckEnvironment(const QString& hostFolder, CallLock& lock);
