/*
 * Turns a chart's content and size into the rectangles and axis scales that the painter and the
 * hit tests share. layOutChart works from the outside in: titles and foot take their rows first,
 * then the left axis gets its scale, then its labels' width fixes the plot's left edge, and only
 * then can the bars and the bottom axis be placed. The order matters, as each of these steps uses
 * the numbers of the one before. The remaining functions derive single points, bars and label
 * places from a finished layout.
 */
#include "ChartLayout.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

// Rows a block of text lines takes, none without lines.
int linesHeight(const QStringList &lines, const QFontMetrics &metrics)
{
    return int(lines.size()) * metrics.height();
}

int widestLabel(const std::vector<double> &labels, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const double value : labels)
        widest = std::max(widest, metrics.horizontalAdvance(axisLabelText(value)));
    return widest;
}

// The smallest and largest x, and the largest y, of all points of all series. A coordinate that
// is not finite (mean + 2 SD beyond the largest double) has no place on an axis and is left out.
struct ValueRange {
    // These zeros stand when no point has a finite coordinate. maximumY also starts the search at
    // 0, so it never falls below the left axis's minimum.
    double minimumX = 0;
    double maximumX = 0;
    double maximumY = 0;
};

ValueRange valueRange(const ChartContent &content)
{
    ValueRange range;
    bool firstX = true;
    for (const auto &series : content.series) {
        for (const auto &point : series) {
            if (std::isfinite(point.x)) {
                // The first finite x replaces the starting 0; otherwise intervals 1 to 8 would
                // give a minimum of 0.
                range.minimumX = firstX ? point.x : std::min(range.minimumX, point.x);
                range.maximumX = firstX ? point.x : std::max(range.maximumX, point.x);
                firstX = false;
            }
            if (std::isfinite(point.y))
                range.maximumY = std::max(range.maximumY, point.y);
        }
    }
    return range;
}

} // namespace

QPoint ChartLayout::pixelOf(const SeriesPoint &point) const
{
    return {bottomAxis.pixelOf(point.x), leftAxis.pixelOf(point.y)};
}

QRect ChartLayout::barOf(const SeriesPoint &point) const
{
    const QPoint centre = pixelOf(point);
    const int zeroRow = leftAxis.pixelOf(0);
    // layOutChart makes barWidth even, so the halves match: a width of 10 at column 100 covers 95
    // to 105, which is 11 columns, as both corners of the rectangle are included.
    const int left = centre.x() - barWidth / 2;
    return QRect(QPoint(left, std::min(centre.y(), zeroRow)),
                 QPoint(left + barWidth, std::max(centre.y(), zeroRow)));
}

ChartLayout layOutChart(const ChartContent &content, QSize size, const ChartFonts &fonts, int rightReserve)
{
    const QFontMetrics labelMetrics(fonts.label);
    const QFontMetrics titleMetrics(fonts.title);
    const int labelHeight = labelMetrics.height();
    const int axisTitleHeight = QFontMetrics(fonts.axisTitle).height();
    const int sideMargin = int(std::lround(size.width() * 0.01));
    const int endMargin = int(std::lround(size.height() * 0.02));

    ChartLayout layout;
    layout.size = size;
    layout.labelHeight = labelHeight;

    int top = endMargin;
    if (const int height = linesHeight(content.titleLines, titleMetrics); height > 0) {
        layout.titleRect = QRect(0, top, size.width(), height);
        top += height + TitleGap;
    }

    int bottom = size.height() - endMargin;   // the first row below the room left
    if (const int height = linesHeight(content.footLines, titleMetrics); height > 0) {
        bottom -= height;
        layout.footRect = QRect(0, bottom, size.width(), height);
        bottom -= TitleGap;
    }
    // An empty title gives its row back to the plot.
    const int bottomTitleHeight = content.bottomAxisTitle.isEmpty() ? 0 : axisTitleHeight;
    bottom -= bottomTitleHeight;
    const int bottomTitleTop = bottom;
    bottom -= labelHeight;
    // `bottom` is now the first row of the axis labels. With 300 there, the plot ends at 292, the
    // axis line takes 292 and 293, the ticks 294 to 297, and two rows stay free. bottomLabelRect
    // adds the same three constants back.
    const int plotBottom = bottom - AxisLineWidth - TickLength - LabelGap;

    const ValueRange values = valueRange(content);
    AxisScale &leftAxis = layout.leftAxis;
    leftAxis.minimum = 0;
    leftAxis.maximum = values.maximumY;
    leftAxis.minimumPixel = plotBottom;
    leftAxis.maximumPixel = top + ValueInset;
    leftAxis.middlePixel = (top + plotBottom) / 2.0;
    // Rows need the same room whatever the labels say, while the bottom axis below must measure
    // the text of the labels it is offered.
    leftAxis.chooseLabels([&](const std::vector<double> &) { return labelHeight + LabelGap; });

    int left = sideMargin;
    const int leftTitleWidth = content.leftAxisTitle.isEmpty() ? 0 : axisTitleHeight;
    if (leftTitleWidth > 0) {
        layout.leftTitleRect = QRect(left, top, leftTitleWidth, plotBottom - top + 1);
        left += leftTitleWidth + LabelGap;
    }
    left += widestLabel(leftAxis.labels, labelMetrics);
    const int plotLeft = left + LabelGap + TickLength + AxisLineWidth - 1;
    const int plotRight = size.width() - sideMargin - rightReserve - 1;
    layout.plotRect = QRect(QPoint(plotLeft, top), QPoint(plotRight, plotBottom));

    const auto bars = double(content.series[Series::Errors].size());
    // One more than the number of bars keeps the divisor above zero without bars. Eight bars in a
    // plot 520 wide give 0.4 * 520 / 9, rounded to 23, and the next line makes that 22.
    const int barWidth = int(std::lround(0.4 * layout.plotRect.width() / (bars + 1)));
    layout.barWidth = barWidth - barWidth % 2;

    AxisScale &bottomAxis = layout.bottomAxis;
    // The outer bars reach only half their width beyond their x, so a whole width leaves them
    // clear of the frame.
    const int inset = std::max(layout.barWidth, ValueInset);
    bottomAxis.minimum = values.minimumX;
    bottomAxis.maximum = values.maximumX;
    bottomAxis.minimumPixel = plotLeft + inset;
    bottomAxis.maximumPixel = plotRight - inset;
    bottomAxis.middlePixel = (plotLeft + plotRight) / 2.0;
    bottomAxis.chooseLabels([&](const std::vector<double> &labels) {
        return widestLabel(labels, labelMetrics) + 2 * LabelGap;
    });

    // This had to wait for the plot's columns, as the title is centred under the plot and not
    // under the whole chart.
    if (bottomTitleHeight > 0)
        layout.bottomTitleRect = QRect(plotLeft, bottomTitleTop, layout.plotRect.width(), bottomTitleHeight);
    return layout;
}

QRect bottomLabelRect(const ChartLayout &layout, double value, const QFontMetrics &labelMetrics)
{
    const int width = labelMetrics.horizontalAdvance(axisLabelText(value));
    const int top = layout.plotRect.bottom() + AxisLineWidth + TickLength + LabelGap;
    // May reach past the plot's sides, since it is centred on the value's column whatever the
    // text's width.
    return QRect(layout.bottomAxis.pixelOf(value) - width / 2, top, width, layout.labelHeight);
}

QRect intervalMarkOf(const ChartLayout &layout, const SeriesPoint &bar, const ChartFonts &fonts)
{
    return bottomLabelRect(layout, bar.x, QFontMetrics(fonts.label)).adjusted(-MarkPadding, 0, MarkPadding, 0);
}
