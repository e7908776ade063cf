// What a pixel of the result chart hits: pure functions of the layout that was last drawn and the
// series it was drawn with.
#pragma once

#include "ChartLayout.h"

#include <optional>

struct SeriesHit {
    Series series;
    int index;
    friend bool operator==(const SeriesHit &, const SeriesHit &) = default;
};

// The lowest index of the bars whose pixels, outline included, contain `pixel`; -1 for none.
int barAt(const ChartLayout &layout, const std::vector<SeriesPoint> &bars, QPoint pixel);

// The lowest index of a line series hit at `pixel` inside the plot: a shown marker within 4 pixels
// of its centre, or a segment, which reports the index of its first point; -1 for none.
int lineAt(const ChartLayout &layout, Series series, const std::vector<SeriesPoint> &points, QPoint pixel);

// Whether the pointer at `pixel` is over the plot for the bottom-axis title: the left and top
// frame lines of `plot` count as inside, the right and bottom ones as outside.
bool pointerInsidePlot(const QRect &plot, QPoint pixel);

// The series a press at `pixel` hits: the one drawn last wins, as it lies on top.
std::optional<SeriesHit> seriesAt(const ChartLayout &layout, const ChartContent &content, QPoint pixel);
