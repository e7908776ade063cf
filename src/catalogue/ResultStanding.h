// Where one result stands among others: its percentile rank, the share of the others' values
// below its own with half of those equal to it counted, in percent. Measured against the rows a
// catalogue shows (a practice's own results, or a filtered part of them), never against a norm.
#pragma once

#include "CatalogueRow.h"

#include <QChar>
#include <QString>

#include <vector>

// The percentile rank of `value` among `values` (the value itself among them): 100 × (below +
// equal / 2) / count. None for no values.
std::optional<double> percentileRank(const std::vector<double> &values, double value);

// The figures a result is ranked by.
inline constexpr CatalogueFigure RankedFigures[] = {CatalogueFigure::TotalSolved, CatalogueFigure::TotalErrors,
                                                     CatalogueFigure::Slope};

struct ResultStanding {
    int among = 0;                 // the results with figures it is ranked among, itself included
    std::vector<double> ranks;     // one per figure of RankedFigures
};

// The standing of `chosen` among `shown` (the rows with figures of them count). None for a row
// without figures.
std::optional<ResultStanding> standingOf(const std::vector<const CatalogueRow *> &shown, const CatalogueRow &chosen);

// The standing told in words, ranks rounded to whole percent: how many results it was measured
// among, and that they are this catalogue's rows shown, not a norm.
QString standingText(const ResultStanding &standing);
