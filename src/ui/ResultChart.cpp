/*
 * Keeps what the chart shows in content_ and asks for a repaint after a change. update() only
 * schedules the paint, so many calls in a row need not draw many times.
 */
#include "ResultChart.h"

#include <algorithm>

ResultChart::ResultChart(QWidget *parent)
    : QWidget(parent)
{
    content_.bottomAxisTitle = IntervalAxisTitle;
    content_.leftAxisTitle = QStringLiteral("Число решений за 30 сек [Mean+/-2SD]");
}

void ResultChart::ClearPoints(SeriesIndex series)
{
    content_.series[series].clear();
    update();
}

int ResultChart::AddPoint(SeriesIndex series, double x, double y, const QString &label, PointColour colour)
{
    auto &points = content_.series[series];
    // Keeps the series ordered by x, an equal x going after those already there: 2 added to 1, 2,
    // 3 gets index 2. Later points move up by one, so indexes returned earlier may no longer fit.
    const auto at = std::upper_bound(points.begin(), points.end(), x,
                                     [](double value, const SeriesPoint &p) { return value < p.x; });
    // Taken before the insert, which may invalidate `at`.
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
