/*
 * Gathers the platform name, two environment variables and the screen names into a plain value,
 * and judges from that value alone whether the screen can be read.
 */
#include "DisplaySession.h"

#include <QGuiApplication>
#include <QScreen>

DisplaySession currentDisplaySession()
{
    DisplaySession session;
    session.platformName = QGuiApplication::platformName();
    session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    for (const QScreen *screen : QGuiApplication::screens())
        session.screenNames << screen->name();
    return session;
}

bool screenPixelsReadable(const DisplaySession &session)
{
    const QString &platform = session.platformName;
    if (platform == u"offscreen" || platform == u"minimal" || platform.startsWith(u"wayland"))
        return false;
    // The Wayland signs below count only under xcb: with WAYLAND_DISPLAY set, a platform named
    // "windows" still gives true.
    if (platform != u"xcb")
        return true;
    if (!session.waylandDisplay.isEmpty() || session.sessionType.compare(u"wayland", Qt::CaseInsensitive) == 0)
        return false;
    for (const QString &name : session.screenNames) {
        if (name.startsWith(u"XWAYLAND", Qt::CaseInsensitive))
            return false;
    }
    return true;
}
