#include "AxisScale.h"

#include <cmath>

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
