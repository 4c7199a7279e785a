#pragma once

#include "platform/print/PrintSystemCall.h"

#include <QElapsedTimer>
#include <cups/cups.h>

namespace platform::print {

// A connection to the print system for the requests of one operation, within the answer time of
// the call that is open on this thread (or of a call of its own). libcups waits for an answer on
// it only while the call has time left; then the print system counts as not answering, for the
// rest of the call.
class SchedulerConnection {
public:
    // Connects to the print system that libcups is set to (cupsServer). Throws EPrintSystemSilent
    // when the print system cannot be reached or has already let the call's time run out.
    SchedulerConnection();
    // The same, within an answer time of its own, whatever the open call has left: for what must
    // still be asked after the call's time ran out.
    explicit SchedulerConnection(std::chrono::milliseconds ownAnswerTime);
    ~SchedulerConnection();
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    // The connection to hand to libcups.
    http_t* http() const { return http_; }
    // Whether the print system has let the call's time run out.
    bool unanswered() const { return call_.open().silent_; }
    // Throws EPrintSystemSilent when the print system has let the call's time run out.
    void throwIfUnanswered() const;
    // The failure text of a job that may still print (PrintSystemCall), for this job and printer.
    QString jobMayStillPrintText(int jobId, const QString& printer) const;

private:
    void connect();
    std::chrono::milliseconds timeLeft() const;
    // libcups asks this when a request has waited one step without an answer: 1 to wait on.
    static int keepWaiting(http_t* http, void* connection);

    PrintSystemCall call_;
    QElapsedTimer waiting_;
    http_t* http_ = nullptr;
};

} // namespace platform::print
