#include "CompareReport.h"

#include "ChartFonts.h"
#include "ComparePainter.h"
#include "DocumentPdf.h"
#include "SavedPainter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

constexpr qreal HeadingPoints = 10;
constexpr qreal TablePoints = 8;
constexpr qreal GapMillimetres = 5;
constexpr qreal CellPaddingPoints = 2;

QFont sansOf(qreal points, bool bold = false)
{
    return documentFace(QStringLiteral("Liberation Sans"), QFont::SansSerif, points, bold);
}

// The table's column widths within `width`: each column as wide as its widest cell and the
// longest word of its header, the first column (the stems) taking what is left.
std::vector<qreal> columnWidths(const CompareReport &report, const QFontMetricsF &metrics, qreal padding, qreal width)
{
    std::vector<qreal> widths(std::size_t(report.tableHeader.size()), 0);
    for (qsizetype c = 0; c < report.tableHeader.size(); ++c) {
        qreal widest = 0;
        for (const QString &word : report.tableHeader[c].split(u' '))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        for (const QStringList &row : report.tableRows)
            widest = std::max(widest, metrics.horizontalAdvance(row.value(c)));
        widths[std::size_t(c)] = widest + 2 * padding;
    }
    const qreal used = std::accumulate(widths.begin() + 1, widths.end(), qreal(0));
    widths.front() = std::max(widths.front(), width - used);
    return widths;
}

// The table at `top`; gives its height.
qreal paintTable(QPainter &painter, const CompareReport &report, qreal top, qreal width, qreal padding)
{
    painter.setFont(sansOf(TablePoints));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const std::vector<qreal> widths = columnWidths(report, metrics, padding, width);
    const qreal rowHeight = metrics.height() + 2 * padding;
    const qreal headerHeight = 2 * metrics.height() + 2 * padding;
    painter.setPen(QPen(Qt::black, 0));
    qreal y = top;
    const auto paintRow = [&](const QStringList &cells, qreal height, int flags) {
        qreal x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, y, widths[c], height);
            painter.drawRect(cell);
            const int align = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(cell.adjusted(padding, padding, -padding, -padding), align | Qt::AlignVCenter | flags,
                             cells.value(qsizetype(c)));
            x += widths[c];
        }
        y += height;
    };
    paintRow(report.tableHeader, headerHeight, Qt::TextWordWrap);
    for (const QStringList &row : report.tableRows)
        paintRow(row, rowHeight, Qt::TextSingleLine);
    return y - top;
}

} // namespace

CompareReport compareReportOf(const std::vector<ComparedResult> &results, QChar decimal)
{
    CompareReport report;
    report.heading = compareHeadingLines(results);
    report.chart = compareContentOf(results);
    report.tableHeader = compareTableHeader();
    report.tableRows = compareTableRows(results, decimal);
    for (const ComparedResult &result : results)
        report.sources += result.source;
    return report;
}

qreal paintCompareHeading(QPainter &painter, const QStringList &lines, qreal top, qreal width)
{
    const SavedPainter saved(painter);
    painter.setPen(Qt::black);
    qreal y = top;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        painter.setFont(sansOf(HeadingPoints, i == 0));
        const QFontMetricsF metrics(painter.font(), painter.device());
        const QRectF row(0, y, width, metrics.height());
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[i]);
        y += metrics.lineSpacing();
    }
    return y - top;
}

void paintCompareReport(QPainter &painter, const QPagedPaintDevice &device, const CompareReport &report)
{
    const SavedPainter saved(painter);
    const qreal width = device.width();
    const qreal perMillimetre = device.logicalDpiY() / 25.4;
    const qreal perPoint = device.logicalDpiY() / 72.0;
    const qreal gap = GapMillimetres * perMillimetre;

    qreal top = paintCompareHeading(painter, report.heading, 0, width) + gap;

    const ChartFonts fonts = ChartFonts::standard();
    const qreal chartScale = width / CompareChartSize.width();
    {
        const SavedPainter chart(painter);
        painter.translate(0, top);
        painter.scale(chartScale, chartScale);
        paintCompare(painter, report.chart, layOutCompare(report.chart, CompareChartSize, fonts), fonts,
                     QGuiApplication::palette(), std::nullopt);
    }
    top += CompareChartSize.height() * chartScale + gap;
    top += paintTable(painter, report, top, width, CellPaddingPoints * perPoint) + gap;

    painter.setFont(sansOf(TablePoints));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, top, width, device.height() - top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Файлы: ") + report.sources.join(QStringLiteral(", ")));
}

PagedDocument compareDocument(const CompareReport &report)
{
    return PagedDocument{report.heading.join(QLatin1Char(' ')), report.sources.join(QStringLiteral(", ")),
                         [report](QPainter &painter, QPagedPaintDevice &device) {
                             paintCompareReport(painter, device, report);
                         }};
}

QByteArray comparePdf(const CompareReport &report)
{
    return documentPdf(compareDocument(report));
}

QImage compareChartPicture(const CompareContent &content)
{
    QImage picture(CompareChartSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    const ChartFonts fonts = ChartFonts::standard();
    paintCompare(painter, content, layOutCompare(content, CompareChartSize, fonts), fonts, QGuiApplication::palette(),
                 std::nullopt);
    return picture;
}
