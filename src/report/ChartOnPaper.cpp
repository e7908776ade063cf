#include "ChartOnPaper.h"

#include "ChartPainter.h"
#include "ComparePainter.h"
#include "SavedPainter.h"
#include "SeriesStyle.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

// A paper chart is this much as high as it is wide: a little more than on screen, since the
// page is narrower than the window.
constexpr qreal HeightToWidth = 0.42;
constexpr qreal MostOfPage = 0.45;
constexpr qreal KeyPoints = 9;
constexpr qreal SwatchMillimetres = 10;

// The chart's fonts on paper: the title lines in the labels' size, so that a long title of the
// file's fits the page's narrower chart as it fits the window's.
ChartFonts paperFonts()
{
    ChartFonts fonts = ChartFonts::standard();
    fonts.title.setPixelSize(fonts.label.pixelSize());
    return fonts;
}

// Device units per chart pixel: the smallest text's pixels come out at ChartPaperPoints.
qreal paperScale(const PageRoom &room)
{
    return ChartPaperPoints * room.perPoint() / paperFonts().label.pixelSize();
}

// The chart across the room's width, as high as HeightToWidth makes it, but never more than
// MostOfPage of the page's body (a landscape page), so that it stays on the first page with the
// fields above it.
QSize paperSize(const PageRoom &room)
{
    const qreal scale = paperScale(room);
    const int width = int(room.width / scale);
    return QSize(width, int(std::min(width * HeightToWidth, MostOfPage * room.height / scale)));
}

// One entry's swatch, `width` long and centred on `middle`, drawn as the chart draws the series,
// at the chart's scale on paper.
void paintSwatch(QPainter &painter, Series series, QPointF left, qreal width, qreal pixel)
{
    const SeriesStyle style = SeriesStyle::of(series);
    const QPointF right = left + QPointF(width, 0);
    if (style.bars) {
        const QRectF bar(left.x() + width / 3, left.y() - 3 * pixel, width / 3, 6 * pixel);
        painter.fillRect(bar, style.colour);
        painter.setPen(QPen(Qt::black, pixel));
        painter.drawRect(bar);
        return;
    }
    painter.setPen(QPen(style.colour, pixel, style.line));
    painter.drawLine(left, right);
    if (style.markers) {
        const qreal half = MarkerHalfSize * pixel;
        const QRectF marker((left + right) / 2 - QPointF(half, half), QSizeF(2 * half, 2 * half));
        painter.fillRect(marker, style.colour);
        painter.setPen(QPen(Qt::black, pixel));
        painter.drawRect(marker);
    }
}

} // namespace

PageBlock resultChartBlock(const ChartContent &content, const PageRoom &room)
{
    ChartContent paper = content;
    paper.footLines.clear();
    paper.bottomAxisTitle = IntervalAxisTitle;
    paper.leftAxisTitle = PaperLeftAxisTitle;
    const QSize size = paperSize(room);
    const qreal scale = paperScale(room);
    const QFont keyFont = reportSans(KeyPoints);
    const QFontMetricsF keyMetrics(keyFont, room.device);
    const qreal keyTop = size.height() * scale + keyMetrics.lineSpacing() / 2;
    const qreal height = keyTop + 2 * keyMetrics.lineSpacing();
    return {height, [=](QPainter &painter, qreal top) {
                {
                    const SavedPainter chart(painter);
                    painter.translate(0, top);
                    painter.scale(scale, scale);
                    const ChartFonts fonts = paperFonts();
                    paintChart(painter, paper, layOutChart(paper, size, fonts), fonts, QGuiApplication::palette(), NoMarkedBar,
                               ChartFace::paper());
                }
                // The key: "Обозначения:", then each series' swatch and name, spread over the width.
                painter.setFont(keyFont);
                painter.setPen(Qt::black);
                const qreal baseline = top + keyTop + keyMetrics.ascent();
                const qreal middle = baseline - keyMetrics.xHeight() / 2;
                const QString lead = QStringLiteral("Обозначения:");
                painter.drawText(QPointF(0, baseline), lead);
                const std::pair<Series, QString> entries[] = {{Series::Solved, KeySolved},
                                                              {Series::Mean, KeyMean},
                                                              {Series::MeanPlus2Sd, KeyTwoDeviations},
                                                              {Series::Errors, KeyErrors}};
                const qreal swatch = SwatchMillimetres * room.perMillimetre();
                const qreal space = keyMetrics.horizontalAdvance(u' ');
                const qreal start = keyMetrics.horizontalAdvance(lead) + 2 * space;
                const qreal step = (room.width - start) / std::size(entries);
                qreal x = start;
                for (const auto &[series, name] : entries) {
                    {
                        const SavedPainter pen(painter);
                        paintSwatch(painter, series, QPointF(x, middle), swatch, scale);
                    }
                    painter.drawText(QPointF(x + swatch + space, baseline), name);
                    x += step;
                }
            }};
}

PageBlock compareChartBlock(const CompareContent &content, const PageRoom &room)
{
    CompareContent paper = content;
    paper.footLines.clear();
    paper.leftAxisTitle = PaperLeftAxisTitle;
    const QSize size = paperSize(room);
    const qreal scale = paperScale(room);
    return {size.height() * scale, [=](QPainter &painter, qreal top) {
                const SavedPainter chart(painter);
                painter.translate(0, top);
                painter.scale(scale, scale);
                const ChartFonts fonts = paperFonts();
                paintCompare(painter, paper, layOutCompare(paper, size, fonts), fonts, QGuiApplication::palette(), std::nullopt,
                             ChartFace::paper());
            }};
}
