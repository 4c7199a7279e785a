#include "platform/print/PrintSystemCall.h"

namespace platform::print {

namespace {

// The outermost call open on this thread (libcups, too, keeps its state per thread).
thread_local PrintSystemCall* openCall = nullptr;

} // namespace

PrintSystemCall::PrintSystemCall(QString silentText, std::chrono::milliseconds answerTime)
    : open_(openCall ? openCall : this),
      silentText_(silentText.isEmpty() ? QStringLiteral("The print system does not answer.") : std::move(silentText)),
      answerTime_(answerTime)
{
    if (!openCall)
        openCall = this;
}

PrintSystemCall::~PrintSystemCall()
{
    if (openCall == this)
        openCall = nullptr;
}

} // namespace platform::print
