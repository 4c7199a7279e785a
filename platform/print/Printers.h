#pragma once

#include <QStringList>

namespace platform::print {

// The printer queues installed at this moment, as the print system lists them (by name, in its
// order). Empty when there are none or no print system can be reached. Throws
// EPrintSystemSilent when the print system takes connections but does not answer in time.
QStringList installedPrinters();

} // namespace platform::print
