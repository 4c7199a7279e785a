#pragma once

#include "platform/Exception.h"

#include <QString>
#include <array>

// The product's subfolder of the common application-data folder.
inline constexpr const char* DataSubFolder = "Parvex/";

// Interface languages by the index of the settings dialog's buttons (1..3); index 0 is unused.
// "DLL" stands for the program's own English texts.
inline constexpr std::array<const char*, 4> LocaleCodes{"", "HUN", "DLL", "DEU"};

// The index (1..3) of a locale code in LocaleCodes, compared exactly; 0 for any other text.
int LanguageIndexOf(const QString& code);

// The operator gave up the print (cancelled the printer choice): ends a print without a report.
class TNoNeedPrint_Exception : public platform::Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "TNoNeedPrint_Exception"; }
};

// The data folder, with a trailing separator, in canonical form: the common application-data
// folder's "Parvex/" subfolder (created when missing), or Base (the host folder) when that cannot
// be had.
QString GetDataFolder(const QString& base);

// The canonical form of an existing path; empty for one that does not exist.
QString ToShortPath(const QString& path);
