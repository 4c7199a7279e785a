#pragma once

#include <QPoint>

class QWidget;

namespace platform {

// Where the top-left corner of a window stands on the screen, frame included, as the window
// system has it: on X11 the corner of the window manager's frame round it, read from the X
// server. Qt's own position of a window (QWidget::pos) can lag behind there: a window manager
// that frames a new window may move its client area in by the frame's border without telling
// the window, and Qt then counts the border twice. Elsewhere, and for a window that has no
// native window yet, Qt's frame position.
//
// The answer counts in Qt's device-independent pixels, as QWidget::move() and QScreen::geometry()
// do, not in the X server's device pixels: on a scaled desktop (QT_SCALE_FACTOR, or Xft.dpi above
// 96) the two differ by the scale, and a corner given to move() must be the one read here.
QPoint frameTopLeft(const QWidget& window);

} // namespace platform
