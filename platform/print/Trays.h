#pragma once

#include <QString>
#include <vector>

namespace platform::print {

// One paper tray of a printer: the name shown to the operator, the keyword that the print
// system selects it by (the driver's InputSlot choice), and the id under which the choice is
// stored as a setting.
struct Tray {
    QString name;
    QString keyword;
    qint16 id = 0;
};

// The printer's trays in the driver's order; empty when the printer does not exist, cannot be
// asked, or offers no choice of tray. Throws EPrintSystemSilent when the print system does not
// answer in time or cannot be reached. Ids are derived from the keywords alone: the same printer gives the same ids
// in every run, no two of its trays share one, and none is 0, which stands for "no particular
// tray".
std::vector<Tray> traysOf(const QString& printer);

// The ids for a list of tray keywords, as traysOf assigns them (exposed for tests).
std::vector<qint16> trayIdsFor(const std::vector<QString>& keywords);

} // namespace platform::print
