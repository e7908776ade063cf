/*
 * Ranks one row's figures against those of the rows shown and puts the ranks into a sentence. The
 * ranks are stored in the order of RankedFigures, and the text pairs them with their titles by
 * that same index.
 */
#include "ResultStanding.h"

#include <cmath>

std::optional<double> percentileRank(const std::vector<double> &values, double value)
{
    if (values.empty())
        return std::nullopt;
    double below = 0;
    double equal = 0;
    for (const double other : values) {
        if (other < value)
            ++below;
        else if (other == value)
            ++equal;
    }
    // For 20 among 10, 20, 20, 40: one below, two equal, so 100 × (1 + 2 / 2) / 4 = 50.
    return 100.0 * (below + equal / 2) / double(values.size());
}

std::optional<ResultStanding> standingOf(const std::vector<const CatalogueRow *> &shown, const CatalogueRow &chosen)
{
    if (!chosen.figures)
        return std::nullopt;
    ResultStanding standing;
    for (const CatalogueFigure figure : RankedFigures) {
        std::vector<double> values;
        values.reserve(shown.size());
        for (const CatalogueRow *row : shown) {
            // A row without figures holds zeros, which would otherwise count as real results.
            if (row->figures)
                values.push_back(row->value(figure));
        }
        // The same count on each pass, since the filter does not depend on the figure.
        standing.among = int(values.size());
        standing.ranks.push_back(percentileRank(values, chosen.value(figure)).value_or(0));
    }
    return standing;
}

QString standingText(const ResultStanding &standing)
{
    QStringList parts;
    for (std::size_t i = 0; i < std::size(RankedFigures); ++i)
        parts += QStringLiteral("%1 — %2").arg(figureTitle(RankedFigures[i]).toLower()).arg(std::lround(standing.ranks[i]));
    return QStringLiteral("Процентильный ранг среди показанных результатов (%1): %2. Это место среди результатов "
                          "этого каталога, а не норма.")
        .arg(standing.among)
        .arg(parts.join(QStringLiteral(", ")));
}
