/*
 * Holds the content, the layout made from it and the selected point, and keeps them in step: new
 * content drops the selection and is laid out again before the repaint. Painting and the
 * accessible interfaces read that same layout. A key goes through pointSelectedByKey, then the
 * selection is stored, signalled and told to assistive technology.
 */
#include "CompareChart.h"

#include "ChartContent.h"
#include "ComparePainter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

CompareChart::CompareChart(QWidget *parent)
    : QWidget(parent)
{
    // Must come before the layout, which takes size().
    setFixedSize(ChartSize);
    setFocusPolicy(Qt::StrongFocus);
    layout_ = layOutCompare(content_, size(), fonts_);
}

void CompareChart::setContent(CompareContent content)
{
    content_ = std::move(content);
    // The old point may not exist in the new content.
    selected_.reset();
    layout_ = layOutCompare(content_, size(), fonts_);
    setAccessibleName(content_.titleLines.value(0));
    update();
}

QString CompareChart::selectedText() const
{
    return selected_ ? comparedPointText(content_, *selected_) : QString();
}

void CompareChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCompare(painter, content_, layout_, fonts_, palette(), marked());
}

void CompareChart::keyPressEvent(QKeyEvent *event)
{
    const std::optional<ComparedPoint> point
        = pointSelectedByKey(event->key(), event->modifiers(), selected_, int(content_.results.size()));
    if (!point) {
        // The base class leaves the key to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Compared before the assignment. Left at the first interval emits no signal, yet the point is
    // still told again below.
    const bool moved = point != selected_;
    selected_ = point;
    update();
    if (moved)
        emit selectionChanged(*selected_);
    tellSelection();
}

void CompareChart::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void CompareChart::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void CompareChart::tellSelection()
{
    // A slot of selectionChanged may have set new content and so cleared the selection.
    if (!selected_ || !QAccessible::isActive())
        return;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    // The interval is a child of the result's child, which the chart's own event cannot name.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *result = interface ? interface->child(selected_->result) : nullptr;
    // Asking for the child makes its interface if it is the first request.
    QAccessibleInterface *interval = result ? result->child(selected_->interval) : nullptr;
    if (!interval)
        return;
    QAccessibleEvent focus(interval, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
