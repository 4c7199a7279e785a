#pragma once

#include <QString>

// The columns by which the main window finds a slot and its group in the label and group
// tables: a slot by its number, a label's group by its id.
namespace label_columns {

inline const QString Reorder = QStringLiteral("REORDER");
inline const QString Awb = QStringLiteral("AWB");
inline const QString LabGroup = QStringLiteral("LabGroup");
inline const QString GroupId = QStringLiteral("gdAzon");

} // namespace label_columns
