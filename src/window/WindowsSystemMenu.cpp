#include "WindowsSystemMenu.h"

#include <QWidget>

#include <windows.h>

void appendSystemMenuEntry(QWidget &window, const QString &text, int command)
{
    // The window's current menu, not reset to the system's default.
    HMENU menu = GetSystemMenu(HWND(window.winId()), FALSE);
    if (!menu)
        return;
    // No entry has the command number 65535, so both go to the end of the menu.
    constexpr UINT AtTheEnd = 65535;
    InsertMenuW(menu, AtTheEnd, MF_SEPARATOR, UINT_PTR(command), nullptr);
    InsertMenuW(menu, AtTheEnd, MF_BYPOSITION | MF_STRING, UINT_PTR(command),
                reinterpret_cast<const wchar_t *>(text.utf16()));
}

bool isSystemCommand(const QByteArray &eventType, const void *message, int command)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto *msg = static_cast<const MSG *>(message);
    // The whole word parameter: masking it with 0xFFF0, as the system's own commands need, would
    // make 1025 into 1024.
    return msg->message == WM_SYSCOMMAND && msg->wParam == WPARAM(command);
}
