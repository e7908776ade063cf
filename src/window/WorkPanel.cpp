#include "WorkPanel.h"

#include <QEvent>
#include <QPainter>

WorkPanel::WorkPanel(QWidget *parent)
    : QWidget(parent)
{
}

void WorkPanel::frameFocusOf(QWidget *chart)
{
    framed_ = chart;
    chart->installEventFilter(this);
}

bool WorkPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == framed_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(framed_->geometry().adjusted(-1, -1, 1, 1));
    return QWidget::eventFilter(watched, event);
}

void WorkPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!framed_ || !framed_->hasFocus())
        return;
    // One pixel around the chart: the margin the panel keeps at its left and top, and at its right
    // where the window is wider; the chart and the text cover the rest of the rectangle.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    painter.drawRect(framed_->geometry().adjusted(-1, -1, 0, 0));
}
