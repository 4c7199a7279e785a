#include "platform/print/Trays.h"

#include "platform/print/SchedulerConnection.h"

#include <QFile>
#include <cups/cups.h>
// libcups marks its PPD interface deprecated, but it is the one that lists a queue's InputSlot
// choices under the keywords that its jobs select trays by, for driver and driverless queues alike.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

#include <set>

namespace platform::print {

namespace {

// FNV-1a over the keyword, folded into 1..32767.
qint16 hashId(const QString& keyword)
{
    quint32 h = 2166136261u;
    for (const char c : keyword.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    const auto folded = qint16((h ^ (h >> 15)) & 0x7FFF);
    return folded == 0 ? qint16(1) : folded;
}

// Removes the downloaded PPD copy on every path.
struct PpdFile {
    char path[1024] = {};
    ppd_file_t* ppd = nullptr;
    ~PpdFile()
    {
        if (ppd)
            ppdClose(ppd);
        if (path[0])
            QFile::remove(QString::fromLocal8Bit(path));
    }
};

} // namespace

std::vector<qint16> trayIdsFor(const std::vector<QString>& keywords)
{
    std::vector<qint16> ids;
    std::set<qint16> taken;
    for (const QString& keyword : keywords) {
        // A collision moves to the next free id; the driver's order is the same in every run,
        // so the outcome is too.
        qint16 id = hashId(keyword);
        while (taken.count(id))
            id = id == 0x7FFF ? qint16(1) : qint16(id + 1);
        taken.insert(id);
        ids.push_back(id);
    }
    return ids;
}

std::vector<Tray> traysOf(const QString& printer)
{
    const QByteArray name = printer.toUtf8();
    const SchedulerConnection scheduler;
    PpdFile file;
    time_t modified = 0;
    if (cupsGetPPD3(scheduler.http(), name.constData(), &modified, file.path, sizeof file.path) != HTTP_STATUS_OK) {
        scheduler.throwIfUnanswered();
        return {};
    }
    file.ppd = ppdOpenFile(file.path);
    if (!file.ppd)
        return {};
    const ppd_option_t* inputSlot = ppdFindOption(file.ppd, "InputSlot");
    if (!inputSlot)
        return {};

    std::vector<Tray> trays;
    std::vector<QString> keywords;
    for (int i = 0; i < inputSlot->num_choices; ++i) {
        const ppd_choice_t& choice = inputSlot->choices[i];
        Tray tray;
        tray.keyword = QString::fromUtf8(choice.choice);
        tray.name = QString::fromUtf8(choice.text[0] ? choice.text : choice.choice);
        keywords.push_back(tray.keyword);
        trays.push_back(tray);
    }
    const std::vector<qint16> ids = trayIdsFor(keywords);
    for (size_t i = 0; i < trays.size(); ++i)
        trays[i].id = ids[i];
    return trays;
}

} // namespace platform::print

#pragma GCC diagnostic pop
