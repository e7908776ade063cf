// The About window: names the program, the method it serves and its version. It lives hidden
// from the start to the end of the run; its OK is what makes the "Data" command available.
#pragma once

#include <QDialog>
#include <QString>

// The About window's title, and the name of the window-menu entry that shows it.
inline const QString AboutWindowName = QStringLiteral("О программе");

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Shown for the first time it is centred on the primary screen; afterwards it opens where it
    // was left. Showing it while it is shown changes nothing: it is neither moved nor raised.
    void setVisible(bool visible) override;

    // OK (the button "okButton"): hides the window and announces the OK.
    void confirm();

signals:
    // The user has confirmed the window with OK; the main window makes "Data" available on it.
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool placed_ = false;
};
