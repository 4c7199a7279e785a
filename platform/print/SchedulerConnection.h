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
    // when the print system has already let the call's time run out.
    SchedulerConnection();
    ~SchedulerConnection();
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    // The connection to hand to libcups; null when there is no print system to connect to.
    http_t* http() const { return http_; }
    // Whether the print system has let the call's time run out.
    bool unanswered() const { return call_.open().silent_; }
    // Throws EPrintSystemSilent when the print system has let the call's time run out.
    void throwIfUnanswered() const;

private:
    std::chrono::milliseconds timeLeft() const;
    // libcups asks this when a request has waited one step without an answer: 1 to wait on.
    static int keepWaiting(http_t* http, void* connection);

    PrintSystemCall call_;
    QElapsedTimer waiting_;
    http_t* http_ = nullptr;
};

} // namespace platform::print
