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

// The content of `result`'s chart, in the form a loaded result gives it.
inline ChartContent chartContentOf(const ChartResult &result)
{
    ChartContent content;
    for (int k = 1; k <= 8; ++k) {
        content.series[Series::Solved].push_back({double(k), double(result.solutions[k - 1]), {}, Rgb{0, 128, 0}});
        content.series[Series::Mean].push_back({double(k), result.mean, {}, NoPointColour});
        content.series[Series::MeanPlus2Sd].push_back({double(k), result.mean + 2 * result.sd, {}, NoPointColour});
        content.series[Series::MeanMinus2Sd].push_back({double(k), result.mean - 2 * result.sd, {}, NoPointColour});
        content.series[Series::Errors].push_back({double(k), double(result.errors[k - 1]), barLabel(k), NoPointColour});
    }
    content.titleLines = QStringList{QStringLiteral("Счет по Крепелину"), QStringLiteral("Иванов И. И.")};
    content.footLines = QStringList{QStringLiteral("Иванов И. И.")};
    content.bottomAxisTitle = IntervalAxisTitle;
    content.leftAxisTitle = LeftAxisTitle;
    return content;
}

inline void addResult(ResultChart &chart, const ChartResult &result)
{
    chart.setContent(chartContentOf(result));
}
