// The four exported functions: the only way in for a host program. No failure leaves them: what a
// call cannot do it reports in a box and returns.
#include "Parvex.h"

#include "ApplicationObject.h"
#include "CallFrame.h"
#include "CheckEnvironment.h"
#include "HostArgs.h"
#include "RunModal.h"
#include "StrMem.h"
#include "uXMLData.h"

#include "store/udmDB.h"

#include <cstdio>

namespace {

// What every working call does first: the set-up (Qt gives each top-level window its own taskbar
// button, so the main window needs no option for it). A call that shows or prints through windows
// is refused with one line on standard error, before anything is written, when this thread cannot
// show them.
bool prepareCall(const char* callName, bool needsWindows)
{
    setUpLibrary();
    if (!needsWindows)
        return true;
    const QString why = whyNoWindowsHere();
    if (why.isEmpty())
        return true;
    std::fprintf(stderr, "%s: %s; nothing was done\n", callName, qPrintable(why));
    return false;
}

// The frame of a call that works on the database: the host folder must exist; then the set-up,
// the lock, the environment check, the language and the opened data module for `work`. The data
// module goes before the lock, whatever happens.
template <typename Work>
void withOpenDatabase(const char* callName, bool needsWindows, const char* Folder, int32_t FolderLen, Work work)
{
    const HostFolder folder(Folder, FolderLen);
    if (!folder.exists())
        return;
    if (!prepareCall(callName, needsWindows))
        return;
    CallLock lock{singleInstanceLockFile(folder.path())};
    if (!CheckEnvironment(folder.path(), lock))
        return;
    DataModuleScope dataModule;
    dmDB->OpenDatabase(folder.path());
    work();
    dmDB->DBConnection.disconnect();
}

} // namespace

extern "C" {

void RunParvexModal(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen)
{
    try {
        if (!prepareCall("RunParvexModal", true))
            return;
        // The lock is released when the call ends, whatever happened in it.
        const HostFolder folder(Folder, FolderLen);
        CallLock lock{singleInstanceLockFile(folder.path())};
        if (CheckEnvironment(folder.path(), lock))
            RunModal(Xml, XmlLen, folder);
    } catch (...) {
        // A failure must not end the host, and its operator should read why the run ended.
        reportCallFailure("RunParvexModal", std::current_exception());
    }
}

void PrintXML(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen)
{
    try {
        withOpenDatabase("PrintXML", true, Folder, FolderLen, [&] { TPvXMLData::PrintJob(Xml, XmlLen); });
    } catch (...) {
        // Shown after the data module and the lock are gone.
        reportCallFailure("PrintXML", std::current_exception());
    }
}

void GetServiceXML(const char* Folder, int32_t FolderLen, char** OutXml, int32_t* OutLen)
{
    // Without a folder length, or without the two variables to answer in, nothing is touched.
    // Past that the length says 0 until a text is handed out; a null folder names no folder that
    // exists, so it ends with 0 like any other missing folder.
    if (FolderLen < 1 || !OutXml || !OutLen)
        return;
    *OutLen = 0;
    try {
        // Needs no window: its boxes go to standard error where none can be shown.
        withOpenDatabase("GetServiceXML", false, Folder, FolderLen, [&] {
            if (dmDB->ReadConfig(QStringLiteral("DorvikMod"), Value(0)).toBool())
                TPvXMLData::BuildServiceXML(QStringLiteral("DORVIK_OPTINFO"), *OutXml, *OutLen);
        });
    } catch (...) {
        reportCallFailure("GetServiceXML", std::current_exception());
    }
}

void FreeStrMem(char* P, int32_t Len)
{
    // Only buffers this library handed out are freed; any other address is left alone.
    if (Len >= 1 && P)
        releaseStrMem(P);
}

} // extern "C"
