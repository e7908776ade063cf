#include "WindowsSystemMenu.h"

#include <QCoreApplication>
#include <QWidget>

#include <windows.h>

WindowsSystemMenuEntry::WindowsSystemMenuEntry(QWidget &window, const QString &text, int command,
                                               std::function<void()> chosen)
    : QObject(&window)
    , window_(window)
    , command_(command)
    , chosen_(std::move(chosen))
{
    // The window's current menu, not reset to the system's default.
    if (HMENU menu = GetSystemMenu(HWND(window.winId()), FALSE)) {
        // No entry has the command number 65535, so both go to the end of the menu.
        constexpr UINT AtTheEnd = 65535;
        InsertMenuW(menu, AtTheEnd, MF_SEPARATOR, UINT_PTR(command), nullptr);
        InsertMenuW(menu, AtTheEnd, MF_BYPOSITION | MF_STRING, UINT_PTR(command),
                    reinterpret_cast<const wchar_t *>(text.utf16()));
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsSystemMenuEntry::~WindowsSystemMenuEntry()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowsSystemMenuEntry::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto *msg = static_cast<const MSG *>(message);
    // The whole word parameter: masking it with 0xFFF0, as the system's own commands need, would
    // make 1025 into 1024.
    if (msg->message != WM_SYSCOMMAND || msg->wParam != WPARAM(command_) || msg->hwnd != HWND(window_.winId()))
        return false;
    chosen_();
    // The system's own handling does nothing with this number.
    *result = 0;
    return true;
}
