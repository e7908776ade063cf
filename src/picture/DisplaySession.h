// What the program can tell about the display it runs on, and whether a program may read the
// screen's pixels there. Under Xwayland (a Wayland session that runs the program as an X client,
// as Debian's default desktop does when Qt's Wayland plugin is missing) the X server hands out a
// copy of the screen that is black: the compositor keeps the picture to itself.
#pragma once

#include <QString>
#include <QStringList>

struct DisplaySession {
    QString platformName;       // the Qt platform plugin: "xcb", "wayland", "offscreen", ...
    QString waylandDisplay;     // WAYLAND_DISPLAY
    QString sessionType;        // XDG_SESSION_TYPE
    QStringList screenNames;    // Xwayland names its screens "XWAYLAND0", "XWAYLAND1", ...
};

// The session the application runs in. Needs a QGuiApplication.
DisplaySession currentDisplaySession();

// Whether a copy of the screen shows what the screen shows: not on the offscreen and minimal
// platforms, under Wayland, or under Xwayland (any one of its signs); elsewhere, on an X server
// of its own above all, it does.
bool screenPixelsReadable(const DisplaySession &session);
