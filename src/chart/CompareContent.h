// What the comparison chart holds: the solutions of up to seven results of one subject over the
// eight intervals, with their errors for the description of a point, and the first result's
// mean ± 2 SD as a band. Plain data; the layout is a function of it.
#pragma once

#include "ResultShape.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A comparison holds two to seven results: as many as the colours and marker shapes that stay
// apart for every reader.
inline constexpr int LeastCompared = 2;
inline constexpr int MostCompared = 7;

struct ComparedSeries {
    QString name;   // the result's export stem, as the legend names it
    std::array<double, IntervalCount> solutions{};
    std::array<double, IntervalCount> errors{};
};

struct CompareBand {
    double low = 0;    // mean - 2 SD
    double high = 0;   // mean + 2 SD
    QString name;      // the legend's text for it
};

struct CompareContent {
    QStringList titleLines;
    QStringList footLines;
    QString bottomAxisTitle;
    QString leftAxisTitle;
    std::vector<ComparedSeries> results;   // in legend order, at most MostCompared
    std::optional<CompareBand> band;
};
