// Comparison charts of two and of seven results of one subject, as the chart tests draw them.
#pragma once

#include "ChartContent.h"
#include "CompareContent.h"

#include <array>

// Result `index` of a subject whose solutions rise from test to test and fall within each test.
inline ComparedSeries comparedSeries(int index)
{
    ComparedSeries series;
    series.name = QStringLiteral("P0412_2026-12-%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    for (int k = 0; k < IntervalCount; ++k) {
        series.solutions[std::size_t(k)] = 30 + 2 * index + (k % 3) - k / 2;
        series.errors[std::size_t(k)] = (k + index) % 3;
    }
    return series;
}

inline CompareContent compareContent(int results, bool band = true)
{
    CompareContent content;
    content.titleLines = QStringList{QStringLiteral("Число решений за 30-ти секундные интервалы: сравнение %1 результатов").arg(results)};
    content.footLines = QStringList{QStringLiteral("Испытуемый: код П-0412, мужчина, 34 года")};
    content.bottomAxisTitle = IntervalAxisTitle;
    content.leftAxisTitle = LeftAxisTitle;
    for (int i = 0; i < results; ++i)
        content.results.push_back(comparedSeries(i));
    if (band)
        content.band = CompareBand{27.0, 33.0, QStringLiteral("Mean\u00B12SD: P0412_2026-12-01")};
    return content;
}
