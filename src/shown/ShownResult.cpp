#include "ShownResult.h"

#include "Windows1251.h"

ChartContent chartContentOf(const ResultRecord &record)
{
    ChartContent content;
    // The record holds each series in ascending x already, the order in which the chart keeps
    // points added one by one.
    for (const Series series : AllSeries) {
        for (const ChartPoint &point : record.series[series])
            content.series[series].push_back(SeriesPoint{point.x, point.y, fromWindows1251(point.label), point.colour});
    }
    content.titleLines = QStringList{fromWindows1251(record.titleLines[0]), fromWindows1251(record.titleLines[1])};
    content.footLines = QStringList{fromWindows1251(record.footLine)};
    content.bottomAxisTitle = IntervalAxisTitle;
    content.leftAxisTitle = LeftAxisTitle;
    return content;
}
