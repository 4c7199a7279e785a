#pragma once

#include <QString>

namespace platform {

// The machine-wide folder for application data: /var/lib, or the folder named by the
// environment variable PARVEX_COMMON_APPDATA when it is set (tests point it at a temporary
// folder). Empty when neither names an existing folder.
QString commonAppDataFolder();

// Stand-in for the short path form: the canonical absolute path of an existing file or folder
// (with the trailing separator kept for a folder given with one), or empty when it does not exist.
// Where the canonical name is not UTF-8, the absolute path as given, which names the same file.
QString shortPath(const QString& path);

// The path with one trailing separator.
QString withTrailingSeparator(const QString& folder);

} // namespace platform
