#include "AxisScale.h"

#include <cmath>

int AxisScale::pixelOf(double value) const
{
    if (maximum <= minimum)
        return int(std::lround(middlePixel));
    const double along = (value - minimum) / (maximum - minimum);
    return int(std::lround(minimumPixel + along * (maximumPixel - minimumPixel)));
}
