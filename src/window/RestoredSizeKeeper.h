// What keeps a main window's client area at its own size while the window is restored, against
// window managers that offer to maximise only a window they may resize: the least size alone is
// told to the window manager, and a frame dragged larger is put back once it is let go. Maximised
// or full screen, the client area takes what the window gets.
#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QMainWindow;

class RestoredSizeKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps `window`'s central widget at `clientSize` while restored; the menu bar's height is
    // added to it for the window. The window and its central widget must outlive the keeper.
    RestoredSizeKeeper(QMainWindow &window, QSize clientSize);

    // The client area's size while restored.
    QSize clientSize() const { return clientSize_; }
    // Lets go of the size until the window is restored again: not every window manager
    // maximises a window whose size is held.
    void release() { hold(false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Restored, the client area keeps its size; maximised, it takes what the window gets.
    void hold(bool hold);
    // A restored window larger than its held size takes that size back.
    void correct();

    QMainWindow &window_;
    const QSize clientSize_;
    // The window's size while restored, which it keeps; invalid while maximised.
    QSize heldSize_;
    QTimer correction_;
    int corrections_ = 0;   // since the window was last restored or its frame held
};
