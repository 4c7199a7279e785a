#pragma once

#include <QIcon>
#include <QPixmap>

// The operator application's pictures, compiled into the library. A static library's resources
// are not registered on their own: every window that shows them registers them first.
void registerAppResources();

// The six toolbar pictures, in button order, as drawn or as shown on a disabled button.
inline constexpr int ToolbarPictureCount = 6;
QPixmap toolbarPicture(int index, bool disabled);

enum class SpinArrow { Up, Down };
// The small arrows of the position buttons ("SpinUp", "SpinDown").
QPixmap spinArrow(SpinArrow arrow);

// The picture right of the "Data Entry" caption.
QPixmap dataEntryPicture();

// The icon of the operator's windows.
QIcon applicationIcon();
