// What the result chart holds: its five series, title and foot lines and axis titles.
// Plain data; the layout and the hit tests are functions of it.
#pragma once

#include "ResultRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct SeriesPoint {
    double x = 0;
    double y = 0;
    QString label;
    PointColour colour;
};

struct ChartContent {
    std::array<std::vector<SeriesPoint>, SeriesCount> series;
    QStringList titleLines;
    QStringList footLines;
    QString bottomAxisTitle;
    QString leftAxisTitle;
};
