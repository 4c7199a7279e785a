#pragma once

#include <QString>
#include <chrono>

namespace platform::print {

// How long one call may wait for the print system, all its requests together.
inline constexpr std::chrono::milliseconds kAnswerTime{30000};

// One call to the print system (the CUPS scheduler). The requests made on this thread while it is
// open share its answer time: a print system that does not answer within it ends the call with
// EPrintSystemSilent carrying `silentText`, and every later request of the call fails at once,
// without asking again. Only the time spent waiting for the print system counts, not the time
// an operator takes between two requests. A call opened while another is open on the same thread
// joins that one; a request made outside any call is a call of its own. An empty `silentText`
// stands for a plain English one.
class PrintSystemCall {
public:
    explicit PrintSystemCall(QString silentText = QString(), std::chrono::milliseconds answerTime = kAnswerTime);
    ~PrintSystemCall();
    PrintSystemCall(const PrintSystemCall&) = delete;
    PrintSystemCall& operator=(const PrintSystemCall&) = delete;

private:
    friend class SchedulerConnection;

    // The call that this one opened or joined.
    PrintSystemCall& open() const { return *open_; }

    PrintSystemCall* open_;
    QString silentText_;
    std::chrono::milliseconds answerTime_;
    std::chrono::milliseconds waited_{0};
    bool silent_ = false;
};

} // namespace platform::print
