#include "AxisScale.h"

#include <cmath>
#include <limits>

namespace {

// Labels at the multiples of `step` within the axis's range.
std::vector<double> multiplesWithin(const AxisScale &axis, double step)
{
    std::vector<double> labels;
    for (double k = std::ceil(axis.minimum / step); k * step <= axis.maximum; ++k)
        labels.push_back(k * step);
    return labels;
}

} // namespace

int AxisScale::pixelOf(double value) const
{
    if (maximum <= minimum)
        return int(std::lround(middlePixel));
    const double along = (value - minimum) / (maximum - minimum);
    const double pixel = minimumPixel + along * (maximumPixel - minimumPixel);
    // Written so that no number (a value that is none, or a range that overflowed) fails both
    // tests and lands at -PixelLimit, before the chart's first row or column, where nothing shows.
    if (pixel < PixelLimit && pixel > -PixelLimit)
        return int(std::lround(pixel));
    return pixel >= PixelLimit ? PixelLimit : -PixelLimit;
}

void AxisScale::chooseLabels(const LabelRoom &room)
{
    const double range = maximum - minimum;
    const double pixelsPerValue = range > 0 ? std::abs(maximumPixel - minimumPixel) / range : 0;
    for (double decade = 1;; decade *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double candidate = decade * factor;
            // A step as long as the range leaves one or two labels, and no coarser one fewer; the
            // next step is at most 2.5 times this one, and past the largest double there is none.
            const bool coarsest = candidate >= range || candidate > std::numeric_limits<double>::max() / 2.5;
            if (!coarsest && candidate * pixelsPerValue < 1)
                continue;
            step = candidate;
            labels = multiplesWithin(*this, candidate);
            if (coarsest || candidate * pixelsPerValue >= room(labels))
                return;
        }
    }
}

QString axisLabelText(double value)
{
    // Past what a whole number of 18 digits holds, the digits would not fit beside the axis and
    // most of them would be noise; such a value is written with its exponent.
    if (std::abs(value) < 1e18)
        return QString::number(std::llround(value));
    return QString::number(value, 'g', 15);
}
