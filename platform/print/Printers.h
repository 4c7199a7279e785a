#pragma once

#include <QStringList>

namespace platform::print {

// The printer queues installed, as the print system lists them (by name, in its order); empty
// when there are none. Within a call (PrintSystemCall) the print system is asked once, at the
// first look, and the same list serves the rest of the call. Throws EPrintSystemSilent when the
// print system cannot be reached or does not answer in time.
QStringList installedPrinters();

} // namespace platform::print
