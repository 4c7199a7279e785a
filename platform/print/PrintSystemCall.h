#pragma once

#include <QString>
#include <chrono>
#include <memory>

namespace platform::print {

struct PrinterList;

// How long one call may wait for the print system, all its requests together.
inline constexpr std::chrono::milliseconds kAnswerTime{30000};

// One call to the print system (the CUPS scheduler). The requests made on this thread while it is
// open share its answer time: a print system that does not answer within it, or that cannot be
// reached at all, ends the call with EPrintSystemSilent carrying `silentText`, and every later
// request of the call fails at once, without asking again. Only the time spent waiting for the
// print system counts, not the time an operator takes between two requests. A call opened while
// another is open on the same thread joins that one; a request made outside any call is a call of
// its own. An empty `silentText` stands for a plain English one.
//
// The call asks for the list of printers once and keeps it for the rest of the call.
//
// A job that fails after the print system created it is cancelled; when the print system does not
// confirm the cancel, the failure says `jobMayStillPrintText`, with %1 the job id and %2 the
// printer (empty: a plain English text).
class PrintSystemCall {
public:
    explicit PrintSystemCall(QString silentText = QString(), std::chrono::milliseconds answerTime = kAnswerTime,
                             QString jobMayStillPrintText = QString());
    ~PrintSystemCall();
    PrintSystemCall(const PrintSystemCall&) = delete;
    PrintSystemCall& operator=(const PrintSystemCall&) = delete;

private:
    friend class SchedulerConnection;
    friend std::shared_ptr<const PrinterList> listedPrinters();

    // A call of its own that no request of this thread joins, with the texts of the call open on
    // this thread.
    struct Apart {};
    PrintSystemCall(Apart, std::chrono::milliseconds answerTime);
    // A call that joins the one open on this thread, or opens the one that later calls join when
    // none is; one that stands apart does neither.
    PrintSystemCall(QString silentText, std::chrono::milliseconds answerTime, QString jobMayStillPrintText,
                    bool standsApart);

    // The call open on this thread; null when none is.
    static PrintSystemCall* current();
    // The call that this one opened or joined.
    PrintSystemCall& open() const { return *open_; }

    PrintSystemCall* open_;
    bool registered_ = false;
    QString silentText_;
    QString jobMayStillPrintText_;
    std::chrono::milliseconds answerTime_;
    std::chrono::milliseconds waited_{0};
    bool silent_ = false;
    std::shared_ptr<const PrinterList> printers_;
};

} // namespace platform::print
