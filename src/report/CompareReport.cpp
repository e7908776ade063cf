/*
 * Turns compared results into a report and paints that report as pages or its chart as a picture.
 * compareReportOf gathers the texts, chart content and table rows once; compareDocument wraps them
 * in a paint routine, and comparePdf passes that document on to documentPdf. At painting time
 * compareBody cuts the report into blocks from top to bottom, measured for the room of the device
 * at hand. The picture takes another path: it needs only the chart content and is laid out at
 * CompareChartSize.
 */
#include "CompareReport.h"

#include "ChartFonts.h"
#include "ChartOnPaper.h"
#include "ComparePainter.h"
#include "DocumentPdf.h"
#include "ReportPages.h"
#include "ReportText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

// Also the size of the sentence on the changes and of the file list, which compareBody sets in the
// same font.
constexpr qreal TablePoints = 8;
constexpr qreal CellPaddingPoints = 2;

// The table's column widths within `width`: each column as wide as its widest cell and the
// longest word of its header, the first column (the stems) taking what is left.
std::vector<qreal> columnWidths(const CompareReport &report, const QFontMetricsF &metrics, qreal padding, qreal width)
{
    // The header needs at least one column: the sum below starts at the second and the remainder
    // goes to the first.
    std::vector<qreal> widths(std::size_t(report.tableHeader.size()), 0);
    for (qsizetype c = 0; c < report.tableHeader.size(); ++c) {
        qreal widest = 0;
        // The header may wrap at its spaces, so its longest word sets the least width; a row's
        // cell stays on one line and counts in full.
        for (const QString &word : report.tableHeader[c].split(u' '))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        for (const QStringList &row : report.tableRows)
            widest = std::max(widest, metrics.horizontalAdvance(row.value(c)));
        widths[std::size_t(c)] = widest + 2 * padding;
    }
    const qreal used = std::accumulate(widths.begin() + 1, widths.end(), qreal(0));
    // The first column never gets less than its own text needs. With a width of 500 and 380 used
    // by the others it gets 120, or 150 if its widest cell needs 150.
    widths.front() = std::max(widths.front(), width - used);
    return widths;
}

// The table, a block per row, its header first.
void addTable(std::vector<PageBlock> &blocks, const CompareReport &report, const PageRoom &room)
{
    const QFont font = reportSans(TablePoints);
    const QFontMetricsF metrics(font, room.device);
    const qreal padding = CellPaddingPoints * room.perPoint();
    const std::vector<qreal> widths = columnWidths(report, metrics, padding, room.width);
    // Everything is captured by value, because the blocks are painted after addTable has returned
    // and its locals are gone.
    const auto row = [=](const QStringList &cells, qreal height, int flags) {
        return PageBlock{height, [=](QPainter &painter, qreal top) {
                             painter.setFont(font);
                             qreal x = 0;
                             for (std::size_t c = 0; c < widths.size(); ++c) {
                                 const QRectF cell(x, top, widths[c], height);
                                 painter.drawRect(cell);
                                 const int align = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
                                 // The padding is taken off on all four sides, matching the 2 *
                                 // padding added to the column widths and row heights. A row with
                                 // fewer cells than columns gets empty boxes, as value() returns
                                 // an empty string past the end.
                                 painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                                                  align | Qt::AlignVCenter | flags, cells.value(qsizetype(c)));
                                 x += widths[c];
                             }
                         }};
    };
    // The header's height holds two lines of text, the other rows' one.
    blocks.push_back(row(report.tableHeader, 2 * metrics.height() + 2 * padding, Qt::TextWordWrap));
    for (const QStringList &cells : report.tableRows)
        blocks.push_back(row(cells, metrics.height() + 2 * padding, Qt::TextSingleLine));
}

void addWrapped(std::vector<PageBlock> &blocks, const QString &text, const QFont &font, const PageRoom &room)
{
    for (const QString &piece : wrappedToWidth(text, font, room.width, room.device))
        blocks.push_back(textBlock(piece, font, room));
}

PageBody compareBody(const CompareReport &report, const PageRoom &room)
{
    const qreal gap = ReportGapMillimetres * room.perMillimetre();
    const QFont font = reportSans(TablePoints);
    std::vector<PageBlock> blocks = fieldBlocks(report.fields, room);
    blocks.push_back(gapBlock(gap));
    blocks.push_back(compareChartBlock(report.chart, room));
    blocks.push_back(gapBlock(gap));
    // Empty for a single result, where nothing is compared; then the chart's gap leads straight to
    // the table.
    if (!report.changesFrom.isEmpty())
        addWrapped(blocks, report.changesFrom, font, room);
    addTable(blocks, report, room);
    blocks.push_back(gapBlock(gap));
    addWrapped(blocks, QStringLiteral("Файлы: ") + report.sources.join(QStringLiteral(", ")), font, room);
    return PageBody{std::move(blocks), 0, 0, {}};
}

} // namespace

CompareReport compareReportOf(const std::vector<ComparedResult> &results, QChar decimal)
{
    // The report's `fields` are not set here and stay as default-constructed; compareBody prints
    // whatever they hold by the time the document is made.
    CompareReport report;
    report.heading = compareHeadingLines(results);
    if (results.size() > 1)
        report.changesFrom = changesBasisText(results);
    report.chart = compareContentOf(results);
    report.tableHeader = compareTableHeader();
    report.tableRows = compareTableRows(results, decimal);
    for (const ComparedResult &result : results)
        report.sources += result.source;
    return report;
}

PagedDocument compareDocument(const CompareReport &report)
{
    // The paint routine holds its own copy of the report, so the document can be painted after the
    // caller's report has gone.
    return PagedDocument{report.heading.join(QLatin1Char(' ')), report.sources.join(QStringLiteral(", ")),
                         [report](QPainter &painter, QPagedPaintDevice &device) {
                             paintFramedPages(painter, device, report.heading,
                                              [&report](const PageRoom &room) { return compareBody(report, room); });
                         }};
}

QByteArray comparePdf(const CompareReport &report)
{
    return documentPdf(compareDocument(report));
}

QImage compareChartPicture(const CompareContent &content)
{
    // A new QImage of a given size has undefined pixels, so the picture relies on paintCompare
    // covering its whole area.
    QImage picture(CompareChartSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    const ChartFonts fonts = ChartFonts::standard();
    paintCompare(painter, content, layOutCompare(content, CompareChartSize, fonts), fonts, QGuiApplication::palette(),
                 std::nullopt);
    return picture;
}
