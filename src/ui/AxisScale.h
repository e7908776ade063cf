// One axis of the chart: how its values map to pixels, and which values it labels.
// Invariant: `labels` are the multiples of `step` within minimum..maximum, ascending.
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

    // The whole pixel `value` lies at.
    int pixelOf(double value) const;
};
