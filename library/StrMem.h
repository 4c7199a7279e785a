#pragma once

#include <cstddef>

// Buffers that the library hands out to a host and takes back. The library keeps the address of
// every buffer it has out, so that giving back one it never handed out, or one a second time,
// does nothing instead of corrupting the host's memory.

// A new buffer of `size` bytes, recorded as handed out.
char* allocateStrMem(std::size_t size);

// Frees a buffer from allocateStrMem; false (and nothing done) for any other address, a buffer
// already freed included.
bool releaseStrMem(char* buffer) noexcept;
