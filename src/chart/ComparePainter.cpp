/*
 * Paints the comparison over a frame drawn by the result chart's paintChart. Inside the plot the
 * band goes first, then the results in legend order, then the ring around a marked point, and the
 * legend follows outside the plot's clip. The plot and the legend take colours, lines and markers
 * from the same CompareStyle by result index, and both draw markers through paintMarker, so a
 * sample looks like its line.
 */
#include "ComparePainter.h"

#include "ChartPainter.h"
#include "SavedPainter.h"
#include "SeriesStyle.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace {

// A plus of arms `half` long and `thickness` wide, around the origin.
QPolygonF plusShape(qreal half, qreal thickness)
{
    const qreal t = thickness / 2;
    // Twelve corners, clockwise from the top arm's left one. A half of 5 and a thickness of 4
    // start with (-2, -5), (2, -5), (2, -2), (5, -2).
    return QPolygonF({{-t, -half}, {t, -half}, {t, -t}, {half, -t}, {half, t}, {t, t}, {t, half}, {-t, half},
                      {-t, t}, {-half, t}, {-half, -t}, {-t, -t}});
}

QPolygonF markerPolygon(MarkerShape shape)
{
    // Rows grow downwards, so a negative y is up. With a half size of 4 the upward triangle has
    // its tip at (0, -5) and its base from -5 to 5 at row 4.
    const qreal h = MarkerHalfSize;
    switch (shape) {
    case MarkerShape::TriangleUp: return QPolygonF({{0, -h - 1}, {h + 1, h}, {-h - 1, h}});
    case MarkerShape::TriangleDown: return QPolygonF({{-h - 1, -h}, {h + 1, -h}, {0, h + 1}});
    case MarkerShape::Diamond: return QPolygonF({{0, -h - 1}, {h + 1, 0}, {0, h + 1}, {-h - 1, 0}});
    case MarkerShape::Plus: return plusShape(h + 1, 4);
    // Turning shortens the reach of the arms along rows and columns, so they start a pixel longer
    // than those of the plus: 6 pixels at 45 degrees come to about 4.2, and 5.7 at the outer
    // corners.
    case MarkerShape::Cross: return QTransform().rotate(45).map(plusShape(h + 2, 4));
    // A circle never gets here from paintMarker, which draws it itself; shapes not named above
    // become squares.
    default: return QPolygonF(QRectF(-h, -h, 2 * h, 2 * h));
    }
}

void paintBand(QPainter &painter, const CompareBand &band, const CompareLayout &layout, const QColor &colour)
{
    const ChartLayout &frame = layout.frame;
    const int top = frame.leftAxis.pixelOf(band.high);
    const int bottom = frame.leftAxis.pixelOf(band.low);
    QColor faint = colour;
    faint.setAlpha(BandAlpha);
    // The lower edge can be below 0 and so below the plot, and the sides lie on the frame lines;
    // the clip set by paintCompare cuts both.
    painter.fillRect(QRect(QPoint(frame.plotRect.left(), std::min(top, bottom)),
                           QPoint(frame.plotRect.right(), std::max(top, bottom))),
                     faint);
}

void paintResult(QPainter &painter, const CompareContent &content, const CompareLayout &layout, int result)
{
    const CompareStyle style = CompareStyle::of(result);
    painter.setPen(QPen(style.colour, CompareLineWidth, style.line, Qt::FlatCap, Qt::MiterJoin));
    // The segments must all come before the markers: they lie under them, and paintMarker replaces
    // the pen set above.
    for (int k = 1; k < IntervalCount; ++k)
        painter.drawLine(layout.pixelOf(content, result, k - 1), layout.pixelOf(content, result, k));
    for (int k = 0; k < IntervalCount; ++k)
        paintMarker(painter, style.marker, layout.pixelOf(content, result, k), style.colour);
}

void paintRing(QPainter &painter, QPoint centre, const QPalette &palette)
{
    // A square well outside the marker: a half size of 4 gives 9, which leaves free pixels around
    // even the widest shape.
    const int half = MarkerHalfSize + 5;
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
    // Without this the square would be filled with the colour the last marker left in the brush,
    // hiding the point it marks.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(centre - QPoint(half, half), centre + QPoint(half, half)));
}

void paintLegend(QPainter &painter, const CompareContent &content, const CompareLayout &layout, const ChartFonts &fonts)
{
    painter.fillRect(layout.legendRect, Qt::white);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.legendRect.adjusted(0, 0, -1, -1));
    painter.setFont(fonts.axisTitle);
    for (int row = 0; row < int(layout.legendRows.size()); ++row) {
        const QRect &rect = layout.legendRows[std::size_t(row)];
        const QRect sample(rect.left(), rect.top(), LegendSampleWidth, rect.height());
        if (row < int(content.results.size())) {
            const CompareStyle style = CompareStyle::of(row);
            painter.setPen(QPen(style.colour, CompareLineWidth, style.line, Qt::FlatCap));
            painter.drawLine(sample.left(), sample.center().y(), sample.right(), sample.center().y());
            paintMarker(painter, style.marker, sample.center(), style.colour);
        } else {
            // The band's row has no line or marker, just the tint paintCompare gives the band in
            // the plot: the first result's colour with the same alpha. Three rows stay free above
            // and below it.
            QColor faint = CompareStyle::of(0).colour;
            faint.setAlpha(BandAlpha);
            painter.fillRect(sample.adjusted(0, 3, 0, -3), faint);
        }
        // Set again for each row, as the sample line of a result changes the pen to its own
        // colour.
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(LegendSampleWidth + LabelGap, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, legendText(content, row));
    }
}

} // namespace

void paintMarker(QPainter &painter, MarkerShape shape, QPointF centre, const QColor &colour)
{
    // Leaves its pen and brush set on the painter, so callers must set their own before drawing
    // anything else.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    if (shape == MarkerShape::Circle) {
        painter.drawEllipse(centre, MarkerHalfSize, MarkerHalfSize);
        return;
    }
    painter.drawPolygon(markerPolygon(shape).translated(centre));
}

void paintCompare(QPainter &painter, const CompareContent &content, const CompareLayout &layout, const ChartFonts &fonts,
                  const QPalette &palette, std::optional<ComparedPoint> marked, const ChartFace &face)
{
    const SavedPainter saved(painter);
    // The frame without the points it was laid out from; its bars of no height show nothing, but
    // mark the selected interval's number on the bottom axis as the result chart does.
    ChartContent frame = frameOf(content);
    // The layout was computed earlier with these points, so clearing them moves nothing. Left in,
    // they would be drawn as the result chart's own series, with all results joined into one line.
    frame.series[Series::Solved].clear();
    frame.series[Series::MeanPlus2Sd].clear();
    // Interval numbers from 0 serve as bar indices, because frameOf adds one bar for each interval
    // in order.
    paintChart(painter, frame, layout.frame, fonts, palette, marked ? marked->interval : NoMarkedBar, face);
    // Set again, as paintChart makes this setting within its own saved state.
    painter.setRenderHint(QPainter::Antialiasing, false);
    {
        const SavedPainter clipped(painter);
        painter.setClipRect(layout.frame.plotRect.adjusted(1, 1, -1, -1), Qt::IntersectClip);
        // The band has no colour of its own and borrows the first result's, so it needs at least
        // one result.
        if (content.band && !content.results.empty())
            paintBand(painter, *content.band, layout, CompareStyle::of(0).colour);
        for (int result = 0; result < int(content.results.size()); ++result)
            paintResult(painter, content, layout, result);
        // The upper bounds keep pixelOf from reading past the results or the intervals when the
        // marked point is not in this content.
        if (marked && marked->result < int(content.results.size()) && marked->interval < IntervalCount)
            paintRing(painter, layout.pixelOf(content, marked->result, marked->interval), palette);
    }
    // Comes after the clip's block has ended, since the legend lies to the right of the plot and
    // would be cut away.
    paintLegend(painter, content, layout, fonts);
}
