// One axis of the chart: which values it labels, and how its values map to pixels. Choosing the
// label steps and mapping values sit together here; the layout sets the range and the pixels and
// asks the scale for its labels.
// Invariant: `labels` are the multiples of `step` within minimum..maximum, ascending; minimum,
// maximum and step are finite.
#pragma once

#include <QString>

#include <functional>
#include <vector>

struct AxisScale {
    double minimum = 0;
    double maximum = 0;
    // Pixel coordinates (columns or rows) of minimum and maximum.
    double minimumPixel = 0;
    double maximumPixel = 0;
    // The middle of the axis line, where every value lies when the range is empty.
    double middlePixel = 0;
    double step = 1;
    std::vector<double> labels;

    // The whole pixel `value` lies at, held within -PixelLimit..PixelLimit: a value far outside
    // the range, infinity included, lies that far beyond the plot's edge on its side.
    int pixelOf(double value) const;

    // With the range and its pixels set: chooses the smallest step of 1, 2, 5, 10, 20, 50 ...
    // whose labels lie at least `room(labels)` pixels apart, and labels its multiples. `room` is
    // at least one pixel, so a step whose multiples lie closer crowds for certain and is passed
    // over unbuilt: no more labels are ever built than about one per pixel of the axis, however
    // long its range.
    using LabelRoom = std::function<int(const std::vector<double> &labels)>;
    void chooseLabels(const LabelRoom &room);
};

// Far enough outside any chart that a line towards a held-back point shows inside the plot as it
// would towards the point itself, to under a pixel; near enough that sums of pixels stay
// far within int, and within the painter's own coordinate range.
inline constexpr int PixelLimit = 1 << 20;

// An axis label's text: the value rounded to a whole number, without separators; from 1e18 in
// size on, the value with its exponent ("1e+20").
QString axisLabelText(double value);
