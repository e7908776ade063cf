/*
 * Talks to the X server over the toolkit's own connection, for what Qt does not tell. Before a
 * dialog is shown, the window manager's name is read from the root window by way of its check
 * window, and that name decides whether the dialog's type is replaced. Each query waits for the
 * server's answer, and a failed one yields an empty value, so that the dialog then keeps the
 * toolkit's type.
 */
#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// xcb hands over replies allocated with malloc, so they go back through free, not delete.
struct FreeDeleter {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOwner = std::unique_ptr<Reply, FreeDeleter>;

// The 0 makes the server create a name it does not know yet, so none comes back only when the
// request fails.
xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    const ReplyOwner<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 4-byte units: 1024 reads at most 4096 bytes. A property of another type
    // comes back with no value.
    const ReplyOwner<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The name the running window manager gives itself (_NET_WM_NAME of its check window), empty for
// none.
QString windowManagerName(xcb_connection_t *connection, xcb_window_t root)
{
    const QByteArray check = property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // An absent property gives 0 bytes, not the 4 of a window id, and must not be read as one.
    if (check.size() != sizeof(xcb_window_t))
        return {};
    const auto window = *reinterpret_cast<const xcb_window_t *>(check.constData());
    return QString::fromUtf8(property(connection, window, atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING")));
}

} // namespace

QByteArray closeOnlyDialogType(const QString &windowManagerName)
{
    return windowManagerName == u"Openbox" ? QByteArrayLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR") : QByteArray();
}

void askForCloseOnlyFrame(QWidget &dialog)
{
    // Other platforms (offscreen among them) may answer for X11 without a connection of their own.
    if (QGuiApplication::platformName() != u"xcb")
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QByteArray type = closeOnlyDialogType(windowManagerName(connection, screen->root));
    if (type.isEmpty())
        return;
    // The dialog type stays second, for whatever reads past the first.
    const xcb_atom_t types[] = {atom(connection, type), atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    // Replaces the toolkit's list with two 32-bit atoms; winId() creates the native window if
    // there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(dialog.winId()),
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
    // xcb only queues the request; the flush sends it.
    xcb_flush(connection);
}

bool pointerButtonHeld()
{
    const auto *x11 = QGuiApplication::platformName() == u"xcb"
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return QGuiApplication::mouseButtons() != Qt::NoButton;
    // The server is asked because a press on the frame goes to the window manager, not to Qt.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const ReplyOwner<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr));
    // The mask carries modifier keys too: Shift with the left button is 257, and 257 & 7936 leaves
    // 256; Shift alone leaves 0.
    constexpr std::uint16_t Buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3
                                      | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    return reply && (reply->mask & Buttons) != 0;
}
