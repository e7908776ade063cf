// The window's own system menu on Windows (the menu behind the title bar's icon and Alt+Space):
// an entry appended below the system's entries, and the system command that choosing it sends.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The command number of the system menu's "О программе": above the numbers the system gives its
// own entries (61440 and up, less than 0xF000 apart) and never one of them.
inline constexpr int AboutSystemCommand = 1025;

// Appends a separator and `text` with the command number `command` to the system menu of the
// top-level `window`. If the menu cannot take the entry, the window simply lacks it.
void appendSystemMenuEntry(QWidget &window, const QString &text, int command);

// Whether a native message of the window (QWidget::nativeEvent's arguments) is the system
// command `command`, compared with the message's whole word parameter.
bool isSystemCommand(const QByteArray &eventType, const void *message, int command);
