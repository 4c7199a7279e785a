#include "platform/print/Printers.h"

#include "platform/print/CupsHandles.h"
#include "platform/print/SchedulerConnection.h"

namespace platform::print {

QStringList installedPrinters()
{
    const SchedulerConnection scheduler;
    if (!scheduler.http())
        return {};
    const DestsPtr dests = allDests(scheduler.http());
    // A print system that does not answer lists no printer, yet has not said that there is none.
    scheduler.throwIfUnanswered();
    QStringList names;
    for (int i = 0; i < dests.get_deleter().count; ++i) {
        // An instance is a set of saved options on a queue, not a printer of its own.
        if (dests.get()[i].instance == nullptr)
            names << QString::fromUtf8(dests.get()[i].name);
    }
    return names;
}

} // namespace platform::print
