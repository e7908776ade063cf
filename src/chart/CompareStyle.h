// How each result of the comparison chart is drawn: a colour of the palette of Okabe and Ito,
// whose colours stay apart for readers with any of the common colour-vision deficiencies, a
// marker shape and a line pattern of its own, so that the lines stay apart in greyscale print too.
#pragma once

#include "CompareContent.h"

#include <QColor>

enum class MarkerShape { Square, Circle, TriangleUp, Diamond, TriangleDown, Cross, Plus };

struct CompareStyle {
    QColor colour;
    MarkerShape marker = MarkerShape::Square;
    Qt::PenStyle line = Qt::SolidLine;

    // The style of the result at `index` (0 to MostCompared - 1) in legend order.
    static CompareStyle of(int index)
    {
        // Okabe-Ito without its yellow, which is too light on white.
        static const CompareStyle styles[MostCompared] = {
            {QColor(0, 0, 0), MarkerShape::Square, Qt::SolidLine},
            {QColor(230, 159, 0), MarkerShape::Circle, Qt::DashLine},
            {QColor(0, 114, 178), MarkerShape::TriangleUp, Qt::SolidLine},
            {QColor(213, 94, 0), MarkerShape::Diamond, Qt::DotLine},
            {QColor(86, 180, 233), MarkerShape::TriangleDown, Qt::DashDotLine},
            {QColor(0, 158, 115), MarkerShape::Cross, Qt::DashLine},
            {QColor(204, 121, 167), MarkerShape::Plus, Qt::DashDotDotLine},
        };
        return styles[index % MostCompared];
    }
};

// The lines are two pixels wide, so that their colours and patterns can be told apart.
inline constexpr int CompareLineWidth = 2;
// The band's fill: the first result's colour, faint enough for the grid to show through.
inline constexpr int BandAlpha = 40;
