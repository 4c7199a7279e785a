/*
 * Tracks, per thread, the outermost open print-system call, so that nested calls share its answer
 * time, texts and printer list. The four-argument constructor decides the link: a call that stands
 * apart, or the first one on the thread, points open_ at itself; any other points at the open
 * call. Only the first one registers itself as the thread's call and clears that on destruction.
 */
#include "platform/print/PrintSystemCall.h"

namespace platform::print {

namespace {

// The outermost call open on this thread (libcups, too, keeps its state per thread).
thread_local PrintSystemCall* openCall = nullptr;

QString orPlain(QString text, const char* plain)
{
    return text.isEmpty() ? QString::fromUtf8(plain) : text;
}

} // namespace

PrintSystemCall::PrintSystemCall(QString silentText, std::chrono::milliseconds answerTime, QString jobMayStillPrintText)
    : PrintSystemCall(std::move(silentText), answerTime, std::move(jobMayStillPrintText), false)
{
}

// Copies the open call's texts but never registers, so its own answer time and silence flag stay
// separate and the outer call stays current.
PrintSystemCall::PrintSystemCall(Apart, std::chrono::milliseconds answerTime)
    : PrintSystemCall(openCall ? openCall->silentText_ : QString(), answerTime,
                      openCall ? openCall->jobMayStillPrintText_ : QString(), true)
{
}

PrintSystemCall::PrintSystemCall(QString silentText, std::chrono::milliseconds answerTime, QString jobMayStillPrintText,
                                 bool standsApart)
    : open_(standsApart || !openCall ? this : openCall),
      registered_(!standsApart && !openCall),
      silentText_(orPlain(std::move(silentText), "The print system does not answer.")),
      jobMayStillPrintText_(orPlain(std::move(jobMayStillPrintText),
                                    "Job %1 on printer \"%2\" could not be cancelled after the print failed, so it may "
                                    "still print.")),
      answerTime_(answerTime)
{
    if (registered_)
        openCall = this;
}

PrintSystemCall::~PrintSystemCall()
{
    // A joining call leaves the pointer alone here, so the outer call stays open after it ends.
    if (registered_)
        openCall = nullptr;
}

PrintSystemCall* PrintSystemCall::current()
{
    return openCall;
}

} // namespace platform::print
