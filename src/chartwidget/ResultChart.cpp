#include "ResultChart.h"

#include "ChartHits.h"
#include "IntervalKeys.h"

#include <QAccessible>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

ResultChart::ResultChart(QWidget *parent)
    : QWidget(parent)
{
    content_.bottomAxisTitle = IntervalAxisTitle;
    content_.leftAxisTitle = LeftAxisTitle;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ResultChart::setContent(ChartContent content)
{
    content_ = std::move(content);
    selectedBar_ = -1;
    marked_ = false;
    titleLines_.clear();
    update();
}

QString ResultChart::pointLabel(Series series, int index) const
{
    const auto &points = content_.series[series];
    return index >= 0 && index < int(points.size()) ? points[index].label : QString();
}

void ResultChart::setBottomAxisTitle(const QString &text)
{
    if (text == content_.bottomAxisTitle)
        return;
    content_.bottomAxisTitle = text;
    update();
}

int ResultChart::barUnderPointer() const
{
    return barAt(layout_, content_.series[Series::Errors], mapFromGlobal(QCursor::pos()));
}

void ResultChart::paintEvent(QPaintEvent *)
{
    layout_ = layOutChart(content_, size(), fonts_);
    QPainter painter(this);
    paintChart(painter, content_, bottomTitleLine(), layout_, fonts_, palette(), markedBar());
}

const CentredLine &ResultChart::bottomTitleLine()
{
    // A stored line serves again only if it was laid out at least this far; after widening, the
    // same text may need a new entry.
    const int reach = bottomTitleReach(width(), fonts_);
    const auto laidOut = std::find_if(titleLines_.begin(), titleLines_.end(), [&](const CentredLine &line) {
        return line.reach() >= reach && line.text() == content_.bottomAxisTitle;
    });
    if (laidOut != titleLines_.end())
        return *laidOut;
    // The reference holds until the list next grows or is cleared, so it is for immediate use.
    return titleLines_.emplace_back(content_.bottomAxisTitle, fonts_.axisTitle, reach);
}

void ResultChart::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (const auto hit = seriesAt(layout_, content_, at)) {
        unmark();
        emit pressed(hit->series, hit->index, event->button(), event->modifiers(), at.x(), at.y());
    }
}

void ResultChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as this event alone, and is a press like any.
    mousePressEvent(event);
}

void ResultChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Over the plot the pointer's rules decide the bottom-axis title again.
    if (pointerInsidePlot(layout_.plotRect, at))
        unmark();
    emit pointerMoved(event->modifiers(), at.x(), at.y());
}

void ResultChart::keyPressEvent(QKeyEvent *event)
{
    const std::optional<int> bar = barSelectedByKey(event->key(), event->modifiers(), selectedBar_,
                                                    int(content_.series[Series::Errors].size()));
    if (!bar) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (marked_ && *bar == selectedBar_)
        return;
    // Only the mark's pixels: the rest changes with the title, which repaints only for a new text.
    update(markRect(markedBar()));
    selectedBar_ = *bar;
    marked_ = true;
    update(markRect(selectedBar_));
    emit intervalSelected(selectedBar_);
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(selectedBar_);
    QAccessible::updateAccessibility(&focus);
}

void ResultChart::focusOutEvent(QFocusEvent *event)
{
    // A menu or a dialog that takes the keys for a while leaves the chart the focus of its window,
    // and the mark on it: "Save" and "Chart" save the picture that the keys left.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason)
        unmark();
    QWidget::focusOutEvent(event);
}

void ResultChart::unmark()
{
    if (!marked_)
        return;
    // The selected bar stays, so the next Left or Right steps on from it.
    update(markRect(selectedBar_));
    marked_ = false;
}

QRect ResultChart::markRect(int bar) const
{
    const auto &bars = content_.series[Series::Errors];
    return bar >= 0 && bar < int(bars.size()) ? intervalMarkOf(layout_, bars[bar], fonts_) : QRect();
}
