#pragma once

#include <cups/cups.h>
#include <memory>

namespace platform::print {

// Owners of what libcups hands out, so that every path frees it.
struct DestsDeleter {
    int count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
using DestsPtr = std::unique_ptr<cups_dest_t, DestsDeleter>;

struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestInfoPtr = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

// Every destination that the print system on `http` lists; the deleter holds their count.
inline DestsPtr allDests(http_t* http)
{
    cups_dest_t* list = nullptr;
    const int count = cupsGetDests2(http, &list);
    return DestsPtr(list, DestsDeleter{count});
}

// A copy of the destination named `name` among `dests` (a queue, not an instance), or null.
// (Not cupsGetNamedDest: when the print system does not answer it in time, it asks again on
// libcups' own connection, which waits minutes for each answer.)
inline DestsPtr namedDest(const DestsPtr& dests, const char* name)
{
    cups_dest_t* copy = nullptr;
    const int copied = cupsCopyDest(cupsGetDest(name, nullptr, dests.get_deleter().count, dests.get()), 0, &copy);
    return DestsPtr(copy, DestsDeleter{copied});
}

} // namespace platform::print
