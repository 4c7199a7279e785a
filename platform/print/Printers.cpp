#include "platform/print/Printers.h"

#include "platform/print/PrinterList.h"
#include "platform/print/SchedulerConnection.h"

namespace platform::print {

std::shared_ptr<const PrinterList> listedPrinters()
{
    if (const PrintSystemCall* call = PrintSystemCall::current(); call && call->printers_)
        return call->printers_;
    auto list = std::make_shared<PrinterList>();
    {
        const SchedulerConnection scheduler;
        list->dests = allDests(scheduler.http());
        // A print system that does not answer lists no printer, yet has not said that there is none.
        scheduler.throwIfUnanswered();
    }
    for (int i = 0; i < list->dests.get_deleter().count; ++i) {
        if (list->dests.get()[i].instance == nullptr)
            list->names << QString::fromUtf8(list->dests.get()[i].name);
    }
    // Without a call open, the connection's own call has ended with it: nothing to keep.
    if (PrintSystemCall* call = PrintSystemCall::current())
        call->printers_ = list;
    return list;
}

QStringList installedPrinters()
{
    return listedPrinters()->names;
}

} // namespace platform::print
