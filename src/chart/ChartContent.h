// What the result chart holds: its five series, title and foot lines and axis titles.
// Plain data; the layout and the hit tests are functions of it.
#pragma once

#include "ResultRecord.h"
#include "ResultShape.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The chart's size in the main window at 96 pixels per inch.
inline constexpr QSize ChartSize(ChartWidth, ChartHeight);

inline const QString IntervalAxisTitle = QStringLiteral("30-ти секундные интервалы");
inline const QString LeftAxisTitle = QStringLiteral("Число решений за 30 сек [Mean+/-2SD]");

struct SeriesPoint {
    double x = 0;
    double y = 0;
    QString label;
    PointColour colour;
};

struct ChartContent {
    PerSeries<std::vector<SeriesPoint>> series;
    QStringList titleLines;
    QStringList footLines;
    QString bottomAxisTitle;
    QString leftAxisTitle;
};
