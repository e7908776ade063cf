// How each of the chart's five series is drawn and hit: a fixed property of the series.
#pragma once

#include "ResultRecord.h"

#include <QColor>

// Markers are squares of 9 x 9 pixels: this many on each side of the point's pixel.
inline constexpr int MarkerHalfSize = 4;

struct SeriesStyle {
    bool bars = false;           // bars from the point's value down to 0; otherwise a line
    QColor colour;               // for points without a colour of their own
    Qt::PenStyle line = Qt::SolidLine;
    bool markers = false;        // a square over each point

    static SeriesStyle of(Series series)
    {
        switch (series) {
        case Series::Errors: return {true, Qt::red, Qt::NoPen, false};
        case Series::Solved:
            return {false, QColor(SolutionsColour.red, SolutionsColour.green, SolutionsColour.blue), Qt::SolidLine, true};
        case Series::Mean: return {false, Qt::blue, Qt::SolidLine, false};
        default: return {false, QColor(64, 0, 64), Qt::DashDotLine, false};   // both 2 SD lines
        }
    }

    // The colour point `colour` is drawn in.
    QColor colourOf(const PointColour &colour) const
    {
        return colour ? QColor(colour->red, colour->green, colour->blue) : this->colour;
    }
};
