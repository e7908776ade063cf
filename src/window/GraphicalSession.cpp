#include "GraphicalSession.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// The value after `option` ("-platform" or "--platform", as Qt takes either) on the command line.
QByteArray argumentAfter(int argc, char **argv, const char *option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, option) == 0)
            return argv[i + 1];
    }
    return {};
}

// The platforms Qt tries, in its order.
QList<QByteArray> platformsTried(int argc, char **argv)
{
    QByteArray platforms = argumentAfter(argc, argv, "-platform");
    if (platforms.isEmpty())
        platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty()) {
        // Qt's own choice: X11, or Wayland where the session says so (except under GNOME, where
        // Qt stays with X11).
        const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
        platforms = qgetenv("XDG_SESSION_TYPE") == "wayland" && !desktop.contains("gnome") ? "wayland;xcb" : "xcb";
    }
    // "xcb:option=value" names the platform before the colon.
    QList<QByteArray> names;
    for (const QByteArray &platform : platforms.split(';'))
        names << platform.left(platform.indexOf(':') < 0 ? platform.size() : platform.indexOf(':'));
    return names;
}

// Why the X server cannot be reached; nothing when it answers.
std::optional<QString> x11Unreachable(int argc, char **argv)
{
    const QByteArray given = argumentAfter(argc, argv, "-display");
    const QByteArray display = given.isEmpty() ? qgetenv("DISPLAY") : given;
    if (display.isEmpty())
        return QStringLiteral("не задан дисплей X11 (переменная DISPLAY)");
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("дисплей X11 «%1» не отвечает").arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

// Why the Wayland compositor cannot be reached; nothing when it answers.
std::optional<QString> waylandUnreachable()
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    const QByteArray socketPath = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    const QString unreachable = QStringLiteral("композитор Wayland «%1» не отвечает").arg(QString::fromLocal8Bit(name));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= qsizetype(sizeof address.sun_path))
        return unreachable;
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    if (!connected)
        return unreachable;
    return std::nullopt;
}

} // namespace

std::optional<QString> missingGraphicalSession(int argc, char **argv)
{
    QStringList reasons;
    for (const QByteArray &platform : platformsTried(argc, argv)) {
        std::optional<QString> reason;
        if (platform == "xcb")
            reason = x11Unreachable(argc, argv);
        else if (platform == "wayland" || platform.startsWith("wayland-"))
            reason = waylandUnreachable();
        // Any other platform (offscreen, vnc, eglfs ...) is Qt's to start.
        if (!reason)
            return std::nullopt;
        reasons << *reason;
    }
    return QStringLiteral("программе нужен графический сеанс, а его нет: %1.\n"
                          "Запустите её в сеансе рабочего стола или на виртуальном экране: xvfb-run tallyscope [FILE]")
        .arg(reasons.join(QStringLiteral(", ")));
}
