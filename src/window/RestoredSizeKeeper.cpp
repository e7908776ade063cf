#include "RestoredSizeKeeper.h"

#include "PointerButtons.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>

RestoredSizeKeeper::RestoredSizeKeeper(QMainWindow &window, QSize clientSize)
    : QObject(&window)
    , window_(window)
    , clientSize_(clientSize)
{
    // After the window manager's word on the window's state, which may follow a new size, and
    // after a drag of the frame: a restored window made larger takes its size back.
    correction_.setSingleShot(true);
    correction_.setInterval(200);
    connect(&correction_, &QTimer::timeout, this, &RestoredSizeKeeper::correct);
    window.installEventFilter(this);
}

bool RestoredSizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::WindowStateChange)
            hold(!(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        else if (event->type() == QEvent::Resize && heldSize_.isValid()
                 && static_cast<QResizeEvent *>(event)->size() != heldSize_)
            correction_.start();
    }
    return QObject::eventFilter(watched, event);
}

void RestoredSizeKeeper::hold(bool hold)
{
    QWidget *client = window_.centralWidget();
    heldSize_ = hold ? clientSize_ + QSize(0, window_.menuBar()->height()) : QSize();
    corrections_ = 0;
    if (hold) {
        client->setFixedSize(clientSize_);
        // A window manager offers to maximise only a window it may resize, and some (xfwm4) take a
        // greatest size for the largest they may maximise to: the least size alone is held, and a
        // frame dragged larger is put back (correct).
        window_.setMinimumSize(heldSize_);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_.resize(heldSize_);
        return;
    }
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void RestoredSizeKeeper::correct()
{
    // A window manager that insists on another size is asked a few times only, not for ever.
    constexpr int MostCorrections = 25;
    if (!heldSize_.isValid() || window_.size() == heldSize_ || corrections_ >= MostCorrections
        || (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    // A window manager ignores the request while the user still holds the frame, and the toolkit
    // takes a size it asked for as given: it is asked once the pointer is let go.
    if (pointerButtonHeld()) {
        corrections_ = 0;
        correction_.start();
        return;
    }
    ++corrections_;
    window_.resize(heldSize_);
}
