#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace platform {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// A point on the X server's screen, in device pixels, in Qt's device-independent pixels, which
// move() and the screen's geometry count in. Qt scales positions about the screen's origin,
// which both units share, and rounds to the nearest pixel; so does this, and a position moved
// to and read back here comes out as it went in at any scale of 1 or more.
QPoint toDeviceIndependent(QPoint native, const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QScreen* screen = window.screen();
    if (!handle || !screen)
        return native;
    const qreal scale = handle->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    return origin + (native - origin) / scale;
}

// The outer corner of the window's top-level ancestor (the window manager's frame, or the
// window itself when it has none), from the X server, in device pixels.
std::optional<QPoint> frameTopLeftOnX11(const QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.internalWinId())
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;

    auto top = xcb_window_t(window.internalWinId());
    xcb_window_t root = XCB_NONE;
    for (;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr));
        if (!tree)
            return std::nullopt;
        root = tree->root;
        if (tree->parent == root || tree->parent == XCB_NONE)
            break;
        top = tree->parent;
    }
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr));
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, top, root, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    // The origin is inside the frame's border.
    return QPoint(origin->dst_x - geometry->border_width, origin->dst_y - geometry->border_width);
}

} // namespace

QPoint frameTopLeft(const QWidget& window)
{
    if (const std::optional<QPoint> native = frameTopLeftOnX11(window))
        return toDeviceIndependent(*native, window);
    return window.frameGeometry().topLeft();
}

} // namespace platform
