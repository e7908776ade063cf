// Counts the paint events a widget receives: how tests and benchmarks tell a repaint, and wait
// for a window's first one.
#pragma once

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

// Counts the paint events a widget receives, and gathers the pixels they paint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

// Shows the window maximized and waits for its first paint to end: the whole repaint, children
// included, is handled within the one round of events in which the window's paint event comes.
inline bool showUntilPainted(QWidget &window)
{
    PaintCounter paints(window);
    window.showMaximized();
    return QTest::qWaitFor([&] { return paints.count > 0; });
}
