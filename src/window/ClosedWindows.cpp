/*
 * Watches every event of the application while the object lives and gathers the screen areas of
 * top-level windows as they hide. A frame of 200 by 100 at (100, 100) adds 264 by 164 at (68, 68).
 */
#include "ClosedWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// What a window manager's shadow may add around a frame.
constexpr int ShadowMargin = 32;

} // namespace

ClosedWindows::ClosedWindows()
{
    QCoreApplication::instance()->installEventFilter(this);
}

ClosedWindows::~ClosedWindows()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ClosedWindows::eventFilter(QObject *watched, QEvent *event)
{
    // The widget test is what makes the cast below valid.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto *widget = static_cast<const QWidget *>(watched);
        if (widget->isWindow())
            area_ += widget->frameGeometry().adjusted(-ShadowMargin, -ShadowMargin, ShadowMargin, ShadowMargin);
    }
    return QObject::eventFilter(watched, event);
}
