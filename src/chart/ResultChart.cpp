/*
 * Keeps the content of the result chart, repaints it on change and reports pointer events as
 * signals. Setters alter the content and ask for an update; the next paint computes the layout,
 * and hit tests use that stored layout, so they match what was last drawn rather than content
 * still waiting for its paint. The bottom title goes through a small cache of laid-out lines,
 * which is emptied when a series is cleared.
 */
#include "ResultChart.h"

#include "ChartHits.h"
#include "ChartPainter.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

ResultChart::ResultChart(QWidget *parent)
    : QWidget(parent)
{
    content_.bottomAxisTitle = IntervalAxisTitle;
    content_.leftAxisTitle = QStringLiteral("Число решений за 30 сек [Mean+/-2SD]");
    // Without tracking, Qt sends move events only while a button is held, and OnMouseMove would
    // miss plain pointing.
    setMouseTracking(true);
}

void ResultChart::ClearPoints(SeriesIndex series)
{
    content_.series[series].clear();
    // The cached titles are dropped with the points, so the cache does not keep growing from one
    // set of labels to the next.
    titleLines_.clear();
    update();
}

int ResultChart::AddPoint(SeriesIndex series, double x, double y, const QString &label, PointColour colour)
{
    auto &points = content_.series[series];
    // The upper bound keeps the series sorted by x, with equal values in the order they were
    // added: adding 2 to 1, 2, 2, 3 gives index 3.
    const auto at = std::upper_bound(points.begin(), points.end(), x,
                                     [](double value, const SeriesPoint &p) { return value < p.x; });
    // Taken before the insertion, which invalidates the iterator.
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
    paintChart(painter, content_, bottomTitleLine(), layout_, fonts_, palette());
}

const CentredLine &ResultChart::bottomTitleLine()
{
    // The title's row lies within the chart, so no more of it than the chart's width either side
    // of its middle can show; a glyph's height more keeps those cut at the edges.
    const int reach = width() + QFontMetrics(fonts_.axisTitle).height();
    // A line laid out for a larger reach serves a narrower chart too; if the chart has grown
    // beyond it, the same text is laid out again.
    const auto laidOut = std::find_if(titleLines_.begin(), titleLines_.end(), [&](const CentredLine &line) {
        return line.reach() >= reach && line.text() == content_.bottomAxisTitle;
    });
    if (laidOut != titleLines_.end())
        return *laidOut;
    // Adding a line can move the others in the vector, so a returned reference holds only until
    // the next call or ClearPoints.
    return titleLines_.emplace_back(content_.bottomAxisTitle, fonts_.axisTitle, reach);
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
