#include "CompareLayout.h"

#include <QFontMetrics>

#include <algorithm>

ChartContent frameOf(const CompareContent &content)
{
    ChartContent frame;
    frame.titleLines = content.titleLines;
    frame.footLines = content.footLines;
    frame.bottomAxisTitle = content.bottomAxisTitle;
    frame.leftAxisTitle = content.leftAxisTitle;
    for (int k = 0; k < IntervalCount; ++k) {
        const double x = k + 1;
        // Bars of no height set the intervals in from the plot's edges as the result chart does.
        frame.series[Series::Errors].push_back(SeriesPoint{x, 0, {}, NoPointColour});
        // The points of all results go into one series, as only their range matters to the axes;
        // paintCompare empties it before drawing.
        for (const ComparedSeries &result : content.results)
            frame.series[Series::Solved].push_back(SeriesPoint{x, result.solutions[std::size_t(k)], {}, NoPointColour});
        // The upper edge is enough: the left axis starts at 0 and its maximum comes from the
        // largest value.
        if (content.band)
            frame.series[Series::MeanPlus2Sd].push_back(SeriesPoint{x, content.band->high, {}, NoPointColour});
    }
    return frame;
}

QString legendText(const CompareContent &content, int row)
{
    if (row < int(content.results.size()))
        return content.results[std::size_t(row)].name;
    // With three results, rows 0 to 2 are their names and row 3 is the band.
    return content.band ? content.band->name : QString();
}

QPoint CompareLayout::pixelOf(const CompareContent &content, int result, int interval) const
{
    const double solutions = content.results[std::size_t(result)].solutions[std::size_t(interval)];
    // The plus 1 must match the x that frameOf gives an interval. Neither index is checked here,
    // so both must be in range.
    return {frame.bottomAxis.pixelOf(interval + 1), frame.leftAxis.pixelOf(solutions)};
}

CompareLayout layOutCompare(const CompareContent &content, QSize size, const ChartFonts &fonts)
{
    const QFontMetrics metrics(fonts.axisTitle);
    const int rows = int(content.results.size()) + (content.band ? 1 : 0);
    int widest = 0;
    for (int row = 0; row < rows; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(legendText(content, row)));
    // The last 2 are the box's frame lines. A widest text of 100 pixels gives 8 + 28 + 2 + 100 + 2
    // = 140, and the rows below come out 130 wide, which leaves the text its 100.
    const int legendWidth = 2 * LegendPadding + LegendSampleWidth + LabelGap + widest + 2;

    CompareLayout layout;
    layout.frame = layOutChart(frameOf(content), size, fonts, LegendGap + legendWidth);
    const QRect &plot = layout.frame.plotRect;
    const int rowHeight = metrics.height() + LabelGap;
    // The gap and width reserved above are used up here, so the box ends where the right margin
    // begins.
    layout.legendRect = QRect(plot.right() + 1 + LegendGap, plot.top(), legendWidth,
                              rows * rowHeight + 2 * LegendPadding + 2);
    for (int row = 0; row < rows; ++row)
        layout.legendRows.push_back(QRect(layout.legendRect.left() + 1 + LegendPadding,
                                          layout.legendRect.top() + 1 + LegendPadding + row * rowHeight,
                                          legendWidth - 2 * LegendPadding - 2, rowHeight));
    return layout;
}
