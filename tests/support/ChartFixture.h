// Results to put on a chart in tests, added the way a loaded result adds them.
#pragma once

#include "ResultChart.h"

#include <array>

struct ChartResult {
    std::array<int, 8> solutions;
    std::array<int, 8> errors;
    double mean;
    double sd;
};

inline const ChartResult TypicalResult{{30, 34, 28, 36, 0, 31, 33, 29}, {2, 0, 1, 3, 0, 5, 1, 0}, 31.2, 2.9};

// The label of bar `k` (1 to 8): its interval number, so a test can tell the bars apart. Bar 2,
// of height 0 in TypicalResult, has no label, and neither has bar 3, which is not that low.
inline QString barLabel(int k)
{
    return k == 2 || k == 3 ? QString() : QStringLiteral("ошибки %1").arg(k);
}

inline void addResult(ResultChart &chart, const ChartResult &result)
{
    for (int k = 1; k <= 8; ++k) {
        chart.AddPoint(Series5sec, k, result.solutions[k - 1], {}, Rgb{0, 128, 0});
        chart.AddPoint(Series5secAv, k, result.mean, {}, NoPointColour);
        chart.AddPoint(Series5sec2Dp, k, result.mean + 2 * result.sd, {}, NoPointColour);
        chart.AddPoint(Series5sec2Dm, k, result.mean - 2 * result.sd, {}, NoPointColour);
        chart.AddPoint(Series5secNpl, k, result.errors[k - 1], barLabel(k), NoPointColour);
    }
    chart.setTitleLines({QStringLiteral("Счет по Крепелину"), QStringLiteral("Иванов И. И.")});
    chart.setFootLines({QStringLiteral("Иванов И. И.")});
}

inline ChartContent chartContentOf(const ChartResult &result)
{
    ResultChart chart;
    addResult(chart, result);
    return chart.content();
}
