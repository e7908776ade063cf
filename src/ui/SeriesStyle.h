// How each of the chart's five series is drawn and hit: a fixed property of the series.
#pragma once

#include "ResultRecord.h"

#include <QColor>

struct SeriesStyle {
    bool bars = false;           // bars from the point's value down to 0; otherwise a line
    QColor colour;               // for points without a colour of their own
    Qt::PenStyle line = Qt::SolidLine;
    bool markers = false;        // a square over each point

    static SeriesStyle of(SeriesIndex series)
    {
        const QColor darkPurple(64, 0, 64);
        switch (series) {
        case Series5secNpl: return {true, Qt::red, Qt::NoPen, false};
        case Series5sec: return {false, Qt::red, Qt::SolidLine, true};
        case Series5secAv: return {false, Qt::blue, Qt::SolidLine, false};
        case Series5sec2Dp:
        case Series5sec2Dm:
        case SeriesCount: break;
        }
        return {false, darkPurple, Qt::DashDotLine, false};
    }

    // The colour point `colour` is drawn in.
    QColor colourOf(const PointColour &colour) const
    {
        return colour ? QColor(colour->red, colour->green, colour->blue) : this->colour;
    }
};
