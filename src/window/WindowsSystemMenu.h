// The window's own system menu on Windows (the menu behind the title bar's icon and Alt+Space):
// an entry appended below the system's entries, and its command handed to the program when the
// system sends it as WM_SYSCOMMAND.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class WindowsSystemMenuEntry : public QObject, public QAbstractNativeEventFilter {
public:
    // Appends a separator and `text` with the command number `command` to the system menu of the
    // top-level `window`, and calls `chosen` whenever that command arrives for it. A child of
    // `window`; the entry stays in the menu for the window's life. If the menu cannot take the
    // entry, the window simply lacks it.
    WindowsSystemMenuEntry(QWidget &window, const QString &text, int command, std::function<void()> chosen);
    ~WindowsSystemMenuEntry() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &window_;
    int command_;
    std::function<void()> chosen_;
};
