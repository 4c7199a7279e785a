#pragma once

#include "platform/print/CupsHandles.h"

#include <QStringList>
#include <memory>

namespace platform::print {

// What the print system listed: its destinations, and the names of the printer queues among them
// (not instances, which are sets of saved options on a queue), in its order.
struct PrinterList {
    DestsPtr dests;
    QStringList names;
};

// The list of the call open on this thread, asked for at its first use and kept for the rest of
// the call; outside a call, asked for afresh. Throws EPrintSystemSilent when the print system
// cannot be reached or does not answer in time.
std::shared_ptr<const PrinterList> listedPrinters();

} // namespace platform::print
