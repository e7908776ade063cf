// Where everything of the comparison chart lies: a pure function of its content, its size and
// its fonts. The chart's frame (titles, plot, axes, grid) is laid out as the result chart lays
// out its own, with room kept at the right for the legend.
#pragma once

#include "ChartLayout.h"
#include "CompareContent.h"

#include <QRect>
#include <QSize>

#include <vector>

struct CompareLayout {
    ChartLayout frame;
    QRect legendRect;               // the legend's box, frame line included
    std::vector<QRect> legendRows;  // one per result in legend order, then one for the band

    // The pixel of result `result`'s solutions in interval `interval` (both from 0).
    QPoint pixelOf(const CompareContent &content, int result, int interval) const;
};

CompareLayout layOutCompare(const CompareContent &content, QSize size, const ChartFonts &fonts);

// The content the result chart's frame is laid out from: the titles, and points at every value
// the comparison shows, so that the axes take in all of them and the intervals lie where the
// result chart has them.
ChartContent frameOf(const CompareContent &content);

// The legend's text for the row at `row`: a result's name, or the band's.
QString legendText(const CompareContent &content, int row);

// Pixels between the plot and the legend, inside the legend's box around its rows, and the width
// of the sample line with its marker at the start of each row.
inline constexpr int LegendGap = 8;
inline constexpr int LegendPadding = 4;
inline constexpr int LegendSampleWidth = 28;
