// Where everything of the result chart lies: a pure function of its content, its size and its
// fonts. The widget paints this value and answers the pointer from the one it painted last.
// Rectangles are in the chart's client pixels; `plotRect`'s right() and bottom() are the column
// and row of its right and bottom frame lines.
#pragma once

#include "AxisScale.h"
#include "ChartContent.h"
#include "ChartFonts.h"

#include <QRect>
#include <QSize>

class QFontMetrics;

struct ChartLayout {
    QSize size;
    QRect titleRect;         // the title lines, one row each; empty without lines
    QRect footRect;          // the foot lines, likewise
    QRect bottomTitleRect;   // empty while the bottom-axis title is empty
    QRect leftTitleRect;     // the upward left-axis title; empty while that title is empty
    QRect plotRect;
    int barWidth = 0;
    // The label font's height, measured once for every label: each measure takes the toolkit's
    // one font lock, which the workers of a run of charts would otherwise queue for.
    int labelHeight = 0;
    AxisScale bottomAxis;    // x values to columns
    AxisScale leftAxis;      // y values to rows

    // The pixel of a point's centre.
    QPoint pixelOf(const SeriesPoint &point) const;
    // The pixels a bar covers, outline included: barWidth + 1 columns centred on its x, from the
    // row of its y to the row of 0. The same pixels are its hit area.
    QRect barOf(const SeriesPoint &point) const;
};

// `rightReserve` columns at the right, inside the margin, are kept free of the plot for what a
// chart shows beside it (the comparison's legend).
ChartLayout layOutChart(const ChartContent &content, QSize size, const ChartFonts &fonts, int rightReserve = 0);

// Where the bottom axis's label of `value` lies: its text's width centred on the value's column,
// in the rows below the axis, measured with `labelMetrics` (the label font's).
QRect bottomLabelRect(const ChartLayout &layout, double value, const QFontMetrics &labelMetrics);

// The mark of the interval of `bar` selected by keyboard: the interval's number on the bottom
// axis where its label stands, with room at both sides for the highlight behind it.
QRect intervalMarkOf(const ChartLayout &layout, const SeriesPoint &bar, const ChartFonts &fonts);

// Length of the tick marks outside the axes; the axis lines are two pixels wide.
inline constexpr int TickLength = 4;
inline constexpr int AxisLineWidth = 2;
// Free pixels between a tick mark and its label, and between labels along an axis.
inline constexpr int LabelGap = 2;
// Free pixels between the title and the plot, and between the bottom axis and the foot.
inline constexpr int TitleGap = 4;
// Highlighted pixels at each side of a marked interval's number.
inline constexpr int MarkPadding = 3;

// The left axis's maximum lies this far below the top of the plot, the outer x values at least
// this far inside it: room for half a marker and one pixel more.
inline constexpr int ValueInset = 5;
