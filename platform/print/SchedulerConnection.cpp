#include "platform/print/SchedulerConnection.h"

#include "platform/print/PrintError.h"

namespace platform::print {

namespace {

using std::chrono::milliseconds;

// How long a request waits for an answer before it asks whether the call still has time.
constexpr double kWaitStepSeconds = 0.25;
// libcups ends a function whose request was given up only after the function's remaining
// requests, each waiting about a second more: the waits stop this much before the answer time
// is up, so that the whole call still ends within it.
constexpr milliseconds kWindDown{3000};

} // namespace

SchedulerConnection::SchedulerConnection()
{
    connect();
}

SchedulerConnection::SchedulerConnection(milliseconds ownAnswerTime) : call_(PrintSystemCall::Apart{}, ownAnswerTime)
{
    connect();
}

void SchedulerConnection::connect()
{
    throwIfUnanswered();
    waiting_.start();
    const milliseconds left = timeLeft();
    if (left > milliseconds(0))
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, int(left.count()), nullptr);
    if (!http_) {
        // Refused, nothing listening where the print system should be, or no answer in time: no
        // print system runs there that could tell whether a printer exists.
        call_.open().silent_ = true;
        call_.open().waited_ += milliseconds(waiting_.elapsed());
        throwIfUnanswered();
    }
    httpSetTimeout(http_, kWaitStepSeconds, &SchedulerConnection::keepWaiting, this);
}

SchedulerConnection::~SchedulerConnection()
{
    call_.open().waited_ += milliseconds(waiting_.elapsed());
    if (http_)
        httpClose(http_);
}

void SchedulerConnection::throwIfUnanswered() const
{
    if (unanswered())
        throw EPrintSystemSilent(call_.open().silentText_);
}

QString SchedulerConnection::jobMayStillPrintText(int jobId, const QString& printer) const
{
    return call_.open().jobMayStillPrintText_.arg(QString::number(jobId), printer);
}

milliseconds SchedulerConnection::timeLeft() const
{
    const PrintSystemCall& call = call_.open();
    return call.answerTime_ - kWindDown - call.waited_ - milliseconds(waiting_.elapsed());
}

int SchedulerConnection::keepWaiting(http_t*, void* connection)
{
    auto* self = static_cast<SchedulerConnection*>(connection);
    if (self->timeLeft() > milliseconds(0))
        return 1;
    self->call_.open().silent_ = true;
    return 0;
}

} // namespace platform::print
