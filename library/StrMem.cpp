#include "StrMem.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace {

std::mutex& bufferMutex()
{
    static std::mutex m;
    return m;
}

std::unordered_set<const char*>& buffersOut()
{
    static std::unordered_set<const char*> buffers;
    return buffers;
}

} // namespace

char* allocateStrMem(std::size_t size)
{
    auto buffer = std::make_unique<char[]>(size);
    const std::lock_guard guard(bufferMutex());
    buffersOut().insert(buffer.get());
    return buffer.release();
}

bool releaseStrMem(char* buffer) noexcept
{
    {
        const std::lock_guard guard(bufferMutex());
        if (buffersOut().erase(buffer) == 0)
            return false;
    }
    delete[] buffer;
    return true;
}
