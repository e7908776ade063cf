#include "ResultChart.h"

#include "ChartHits.h"
#include "ChartPainter.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

ResultChart::ResultChart(QWidget *parent)
    : QWidget(parent)
{
    content_.bottomAxisTitle = IntervalAxisTitle;
    content_.leftAxisTitle = LeftAxisTitle;
    setMouseTracking(true);
}

void ResultChart::ClearPoints(SeriesIndex series)
{
    content_.series[series].clear();
    update();
}

int ResultChart::AddPoint(SeriesIndex series, double x, double y, const QString &label, PointColour colour)
{
    auto &points = content_.series[series];
    const auto at = std::upper_bound(points.begin(), points.end(), x,
                                     [](double value, const SeriesPoint &p) { return value < p.x; });
    const auto index = at - points.begin();
    points.insert(at, SeriesPoint{x, y, label, colour});
    update();
    return int(index);
}

QString ResultChart::PointLabel(SeriesIndex series, int index) const
{
    const auto &points = content_.series[series];
    return index >= 0 && index < int(points.size()) ? points[index].label : QString();
}

void ResultChart::setTitleLines(const QStringList &lines)
{
    content_.titleLines = lines;
    update();
}

void ResultChart::setFootLines(const QStringList &lines)
{
    content_.footLines = lines;
    update();
}

void ResultChart::setBottomAxisTitle(const QString &text)
{
    if (text == content_.bottomAxisTitle)
        return;
    content_.bottomAxisTitle = text;
    update();
}

int ResultChart::BarUnderPointer() const
{
    return barAt(layout_, content_.series[Series5secNpl], mapFromGlobal(QCursor::pos()));
}

void ResultChart::paintEvent(QPaintEvent *)
{
    layout_ = layOutChart(content_, size(), fonts_);
    QPainter painter(this);
    paintChart(painter, content_, layout_, fonts_, palette());
}

void ResultChart::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (const auto hit = seriesAt(layout_, content_, at))
        emit OnClickSeries(hit->series, hit->index, event->button(), event->modifiers(), at.x(), at.y());
}

void ResultChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as this event alone, and is a press like any.
    mousePressEvent(event);
}

void ResultChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit OnMouseMove(event->modifiers(), at.x(), at.y());
}
