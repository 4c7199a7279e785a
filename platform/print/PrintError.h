#pragma once

#include "platform/Exception.h"

namespace platform::print {

// A printer could not be found, did not take a job, or its trays could not be read.
class EPrinter : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EPrinter"; }
};

// The print system did not answer within the time a call has for it (PrintSystemCall.h): no
// printer is to blame.
class EPrintSystemSilent : public EPrinter {
public:
    using EPrinter::EPrinter;
};

// The failure of a job for a printer that is not (or no longer) installed.
inline EPrinter printerNotInstalled(const QString& printer)
{
    return EPrinter(QStringLiteral("Printer \"%1\": the printer is not installed.").arg(printer));
}

} // namespace platform::print
