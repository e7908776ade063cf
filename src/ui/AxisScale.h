// One axis of the chart: how its values map to pixels, and which values it labels.
// Invariant: `labels` are the multiples of `step` within minimum..maximum, ascending; minimum,
// maximum and step are finite.
#pragma once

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
};

// Far enough outside any chart that a line towards a held-back point shows inside the plot as it
// would towards the point itself, to under a pixel; near enough that sums of pixels stay
// far within int, and within the painter's own coordinate range.
inline constexpr int PixelLimit = 1 << 20;
