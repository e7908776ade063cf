#include "ReportPdf.h"

#include "ChartOnPaper.h"
#include "DocumentPdf.h"
#include "ReportPages.h"
#include "ReportText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr qreal GapMillimetres = 5;
constexpr qreal TextPoints = 9;

// The interval table: for each interval its number, solved and errors in columns, then its
// error details, wrapped within the room left of the line.
void addIntervalTable(std::vector<PageBlock> &blocks, const ChartContent &chart, const QFont &face, const PageRoom &room)
{
    const auto columns = [](const QString &interval, const QString &solved, const QString &errors) {
        return interval.rightJustified(8) + QStringLiteral("  ") + solved.rightJustified(6) + QStringLiteral("  ")
            + errors.rightJustified(6) + QStringLiteral("  ");
    };
    const QString header = columns(QStringLiteral("Интервал"), QStringLiteral("Решено"), QStringLiteral("Ошибок"));
    const qreal detailsWidth = room.width - QFontMetricsF(face, room.device).horizontalAdvance(header);
    blocks.push_back(textBlock(header + QStringLiteral("Ошибки"), face, room));
    const auto &errors = chart.series[Series::Errors];
    const auto &solved = chart.series[Series::Solved];
    for (std::size_t i = 0; i < std::max(errors.size(), solved.size()); ++i) {
        const QString number = QString::number(i < errors.size() ? errors[i].x : solved[i].x);
        const QString prefix = columns(number, i < solved.size() ? QString::number(solved[i].y) : QString(),
                                       i < errors.size() ? QString::number(errors[i].y) : QString());
        const QStringList pieces =
            wrappedToWidth(i < errors.size() ? errors[i].label.trimmed() : QString(), face, detailsWidth, room.device);
        for (qsizetype p = 0; p < pieces.size(); ++p)
            blocks.push_back(textBlock((p == 0 ? prefix : QString(prefix.size(), u' ')) + pieces[p], face, room));
    }
}

std::vector<PageBlock> reportBody(const ResultReport &report, const PageRoom &room)
{
    const QFont textFace = reportMono(TextPoints);
    const qreal gap = GapMillimetres * room.perMillimetre();
    std::vector<PageBlock> blocks = fieldBlocks(report.fields, room);
    blocks.push_back(gapBlock(gap));
    blocks.push_back(resultChartBlock(report.chart, room));
    blocks.push_back(gapBlock(gap));
    addIntervalTable(blocks, report.chart, textFace, room);
    blocks.push_back(gapBlock(gap));
    for (const QString &line : ownLinesOf(report.analysis)) {
        for (const QString &piece : wrappedToWidth(withTabsExpanded(line), textFace, room.width, room.device))
            blocks.push_back(textBlock(piece, textFace, room));
    }
    return blocks;
}

} // namespace

PagedDocument reportDocument(const ResultReport &report)
{
    return PagedDocument{report.subjectLine(), report.exportStem, [report](QPainter &painter, QPagedPaintDevice &device) {
                             paintFramedPages(painter, device, {report.subjectLine(), report.exportStem},
                                              [&report](const PageRoom &room) { return reportBody(report, room); });
                         }};
}

QByteArray reportPdf(const ResultReport &report)
{
    return documentPdf(reportDocument(report));
}
