/*
 * Paints a laid-out chart from back to front: face and border, titles, plot area, grid and axes,
 * series, and last the mark of a selected interval. The places come from the layout, which must
 * have been made from the same fonts and a content with the same titles and values. Helpers set
 * the pen, brush and font they need and leave them changed, so each step sets its own again. One
 * paintChart takes a bottom title already laid out; the other builds it for a single drawing and
 * passes on to the first.
 */
#include "ChartPainter.h"

#include "SavedPainter.h"
#include "SeriesStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor AxisGrey(128, 128, 128);

void paintBackground(QPainter &painter, const ChartLayout &layout, const ChartFace &face)
{
    const QRect all(QPoint(0, 0), layout.size);
    painter.fillRect(all, face.face);
    painter.setPen(face.light);
    painter.drawLine(all.topLeft(), all.topRight());
    painter.drawLine(all.topLeft(), all.bottomLeft());
    // The shadow comes second and so takes the two corners it shares with the light lines, top
    // right and bottom left. With the paper face the three colours are equal and the border
    // disappears.
    painter.setPen(face.shadow);
    painter.drawLine(all.bottomLeft(), all.bottomRight());
    painter.drawLine(all.topRight(), all.bottomRight());
}

// Each line one row, centred; a line wider than the chart overflows both edges and is cut there.
void paintLines(QPainter &painter, const QStringList &lines, const QRect &block)
{
    // Measured in the painter's current font, so the caller must set the title font first; the
    // layout sized the block from that font's height.
    const int rowHeight = painter.fontMetrics().height();
    for (int i = 0; i < lines.size(); ++i) {
        const QRect row(block.left(), block.top() + i * rowHeight, block.width(), rowHeight);
        painter.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, lines[i]);
    }
}

void paintTitles(QPainter &painter, const ChartContent &content, const ChartLayout &layout, const ChartFonts &fonts)
{
    painter.setFont(fonts.title);
    painter.setPen(Qt::blue);
    paintLines(painter, content.titleLines, layout.titleRect);
    paintLines(painter, content.footLines, layout.footRect);
}

void paintPlotArea(QPainter &painter, const ChartLayout &layout)
{
    const QRect &plot = layout.plotRect;
    painter.fillRect(plot, Qt::white);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one column and one row more than the rectangle it is given.
    // Taking 1 off puts it on the plot's own last column and row: a plot 100 wide is drawn as 99
    // and covers 100.
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
}

void paintAxes(QPainter &painter, const ChartContent &content, const CentredLine &bottomTitle,
               const ChartLayout &layout, const ChartFonts &fonts)
{
    const QRect &plot = layout.plotRect;
    // Grid lines stay inside the frame, so their dots do not run over its black lines.
    const QRect interior = plot.adjusted(1, 1, -1, -1);
    QPen grid(AxisGrey, 1, Qt::DotLine);

    for (const double value : layout.bottomAxis.labels) {
        const int column = layout.bottomAxis.pixelOf(value);
        painter.setPen(grid);
        painter.drawLine(column, interior.top(), column, interior.bottom());
        painter.setPen(AxisGrey);
        // The axis line takes the plot's bottom row and the one below it. With the bottom at 300
        // the tick covers 302 to 305; both ends of a line are drawn, hence the minus 1 for its
        // length.
        const int tickTop = plot.bottom() + AxisLineWidth;
        painter.drawLine(column, tickTop, column, tickTop + TickLength - 1);
    }
    for (const double value : layout.leftAxis.labels) {
        const int row = layout.leftAxis.pixelOf(value);
        painter.setPen(grid);
        painter.drawLine(interior.left(), row, interior.right(), row);
        painter.setPen(AxisGrey);
        // The same to the left: with the plot's left at 50, the axis line takes 49 and 50 and the
        // tick 45 to 48.
        const int tickRight = plot.left() - AxisLineWidth;
        painter.drawLine(tickRight - TickLength + 1, row, tickRight, row);
    }

    // The axis lines cover the left and bottom frame lines and one pixel outside each.
    painter.fillRect(QRect(QPoint(plot.left() - 1, plot.top()), QPoint(plot.left(), plot.bottom() + 1)), Qt::black);
    painter.fillRect(QRect(QPoint(plot.left() - 1, plot.bottom()), QPoint(plot.right(), plot.bottom() + 1)), Qt::black);

    painter.setFont(fonts.label);
    painter.setPen(Qt::black);
    // Taken after the label font is set, as the painter's metrics follow its current font, and
    // bottomLabelRect expects those of the label font.
    const QFontMetrics metrics = painter.fontMetrics();
    for (const double value : layout.bottomAxis.labels)
        painter.drawText(bottomLabelRect(layout, value, metrics), Qt::AlignCenter | Qt::TextDontClip, axisLabelText(value));
    // Leads back to the column where layOutChart ended the widest label. With the plot's left at
    // 50 this is 43, so the labels fill columns up to 42 and two stay free before the tick.
    const int labelRight = plot.left() - AxisLineWidth - TickLength - LabelGap + 1;   // exclusive
    for (const double value : layout.leftAxis.labels) {
        const int row = layout.leftAxis.pixelOf(value);
        painter.drawText(QRect(0, row - layout.labelHeight / 2, labelRight, layout.labelHeight),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, axisLabelText(value));
    }

    painter.setFont(fonts.axisTitle);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
    if (!layout.bottomTitleRect.isEmpty())
        bottomTitle.draw(painter, layout.bottomTitleRect);
    // The saved state keeps the shift and the turn to this title; what is drawn later needs the
    // chart's own coordinates.
    if (!layout.leftTitleRect.isEmpty()) {
        const SavedPainter saved(painter);
        const QRect &rect = layout.leftTitleRect;
        painter.translate(rect.center());
        painter.rotate(-90);
        // After the turn the text's x runs up the chart, so width and height change places: a
        // title area 15 wide and 300 high becomes a row 300 long and 15 high around the origin.
        painter.drawText(QRect(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width()), flags,
                         content.leftAxisTitle);
    }
}

void paintBars(QPainter &painter, const std::vector<SeriesPoint> &points, const SeriesStyle &style,
               const ChartLayout &layout)
{
    for (const auto &point : points) {
        const QRect bar = layout.barOf(point);
        painter.fillRect(bar, style.colourOf(point.colour));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn on the bar's outermost pixels, so the bar covers just what barOf
        // gives and what barAt accepts as a hit.
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
}

void paintLine(QPainter &painter, const std::vector<SeriesPoint> &points, const SeriesStyle &style,
               const ChartLayout &layout)
{
    // Starts at the second point, so an empty series or a single point draws no segment.
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A segment takes the colour of the point it ends at.
        painter.setPen(QPen(style.colourOf(points[i].colour), 1, style.line));
        painter.drawLine(layout.pixelOf(points[i - 1]), layout.pixelOf(points[i]));
    }
    if (!style.markers)
        return;
    // A second pass, so that the markers lie over the segments on both of their sides.
    for (const auto &point : points) {
        const QPoint centre = layout.pixelOf(point);
        const QPoint half(MarkerHalfSize, MarkerHalfSize);
        // Both corners are included: a half size of 4 gives 9 pixels each way, the same square
        // lineAt tests.
        const QRect marker(centre - half, centre + half);
        painter.fillRect(marker, style.colourOf(point.colour));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(marker.adjusted(0, 0, -1, -1));
    }
}

void paintSeries(QPainter &painter, const ChartContent &content, const ChartLayout &layout)
{
    const SavedPainter saved(painter);
    // Cuts the series at the inside of the frame, the area lineAt also keeps to. Intersecting
    // leaves any narrower clip of the caller in force.
    painter.setClipRect(layout.plotRect.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    // seriesAt walks this order in reverse to find the topmost series; a change to one needs the
    // same change to the other.
    for (const Series series : AllSeries) {
        const SeriesStyle style = SeriesStyle::of(series);
        if (style.bars)
            paintBars(painter, content.series[series], style, layout);
        else
            paintLine(painter, content.series[series], style, layout);
    }
}

// The interval's number in the highlight colours over its own label.
void paintIntervalMark(QPainter &painter, const SeriesPoint &bar, const ChartLayout &layout, const ChartFonts &fonts,
                       const QPalette &palette)
{
    const QRect mark = intervalMarkOf(layout, bar, fonts);
    // The fill hides the label painted with the axes, which would otherwise show through the
    // number drawn in the second colour.
    painter.fillRect(mark, palette.color(QPalette::Highlight));
    painter.setFont(fonts.label);
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.drawText(mark, Qt::AlignCenter | Qt::TextDontClip, axisLabelText(bar.x));
}

} // namespace

void paintChart(QPainter &painter, const ChartContent &content, const CentredLine &bottomTitle,
                const ChartLayout &layout, const ChartFonts &fonts, const QPalette &palette, int markedBar,
                const ChartFace &face)
{
    const SavedPainter saved(painter);
    // Without smoothing, one-pixel lines keep to whole pixels, on which the minus 1 corrections of
    // the outlines rely.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(QRect(QPoint(0, 0), layout.size), Qt::IntersectClip);
    paintBackground(painter, layout, face);
    paintTitles(painter, content, layout, fonts);
    paintPlotArea(painter, layout);
    // The axes go before the series, so that bars and lines cover the grid.
    paintAxes(painter, content, bottomTitle, layout, fonts);
    paintSeries(painter, content, layout);
    const auto &bars = content.series[Series::Errors];
    // NoMarkedBar and an index past the last bar both mark nothing, so a selection may outlive a
    // change of content.
    if (markedBar >= 0 && markedBar < int(bars.size()))
        paintIntervalMark(painter, bars[markedBar], layout, fonts, palette);
}

void paintChart(QPainter &painter, const ChartContent &content, const ChartLayout &layout,
                const ChartFonts &fonts, const QPalette &palette, int markedBar, const ChartFace &face)
{
    // The reach is taken from the chart's full width, which meets what the other paintChart asks
    // of a title laid out beforehand.
    const CentredLine bottomTitle(content.bottomAxisTitle, fonts.axisTitle, bottomTitleReach(layout.size.width(), fonts));
    paintChart(painter, content, bottomTitle, layout, fonts, palette, markedBar, face);
}

int bottomTitleReach(int chartWidth, const ChartFonts &fonts)
{
    // The title's row lies within the chart, so no more of it than the chart's width either side
    // of its middle can show; a glyph's height more keeps those cut at the edges.
    return chartWidth + QFontMetrics(fonts.axisTitle).height();
}
