#pragma once

#include "platform/InstanceLock.h"

#include <cstdint>

// The name of the single-instance lock that every working call takes.
inline constexpr const char* SingleInstanceLockName = "Parvex";

// Whether this call may work: it takes the single-instance lock into `lock` and checks that the
// data folder of the host folder holds both database files, telling the operator in a box about
// each problem found (another instance first). True means the call now holds the lock; when
// another instance holds it, `lock` is left without it.
bool CheckEnvironment(const char* folder, int32_t folderLen, platform::InstanceLock& lock);
