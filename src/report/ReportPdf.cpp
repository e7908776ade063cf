#include "ReportPdf.h"

#include "ChartOnPaper.h"
#include "DocumentPdf.h"
#include "ReportPages.h"
#include "ReportText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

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

// The analysis laid out for the pages: its own lines and the length of each line's pieces in
// turn. Only the lengths are kept: a text of tabs lays out as many times its size in blank pieces,
// and each a string of its own would take a hundred times the file's size; a line is expanded and
// cut into its pieces again as its page is painted.
struct LaidOutAnalysis {
    QStringList lines;
    std::vector<std::int32_t> pieceLengths;   // in expanded characters, at most a page's width
    std::vector<std::size_t> firstPieces;     // of each line, and the count of all pieces after them
};

LaidOutAnalysis laidOut(const QString &analysis, const QFont &face, qreal width, QPaintDevice *device)
{
    LaidOutAnalysis laid{ownLinesOf(analysis), {}, {}};
    laid.firstPieces.reserve(std::size_t(laid.lines.size()) + 1);
    for (const QString &line : std::as_const(laid.lines)) {
        laid.firstPieces.push_back(laid.pieceLengths.size());
        for (const qsizetype length : wrappedLengths(withTabsExpanded(line), face, width, device))
            laid.pieceLengths.push_back(std::int32_t(length));
    }
    laid.firstPieces.push_back(laid.pieceLengths.size());
    return laid;
}

// The analysis's pieces in order, each line expanded once.
class AnalysisPieces {
public:
    explicit AnalysisPieces(const LaidOutAnalysis &analysis)
        : analysis_(analysis)
    {
    }

    QString next()
    {
        // Every line has a piece, an empty line an empty one.
        while (line_ < 0 || piece_ == analysis_.firstPieces[std::size_t(line_) + 1]) {
            ++line_;
            expanded_ = withTabsExpanded(analysis_.lines[line_]);
            offset_ = 0;
        }
        const qsizetype length = analysis_.pieceLengths[piece_++];
        const QString piece = expanded_.mid(offset_, length);
        offset_ += length;
        return piece;
    }

private:
    const LaidOutAnalysis &analysis_;
    qsizetype line_ = -1;
    std::size_t piece_ = 0;
    QString expanded_;
    qsizetype offset_ = 0;
};

// The piece as drawn: blanks at its end draw nothing, and a blank piece is not drawn at all.
QString withoutTrailingBlanks(const QString &piece)
{
    qsizetype end = piece.size();
    while (end > 0 && piece[end - 1].isSpace())
        --end;
    return piece.left(end);
}

// The body: the fields, the chart with its key, the interval table, then the analysis's pieces as
// lines, each expanded and cut again as it is painted.
PageBody reportBody(const ResultReport &report, const PageRoom &room)
{
    const QFont textFace = reportMono(TextPoints);
    const QFontMetricsF textMetrics(textFace, room.device);
    const qreal gap = ReportGapMillimetres * room.perMillimetre();
    PageBody body;
    body.blocks = fieldBlocks(report.fields, room);
    body.blocks.push_back(gapBlock(gap));
    body.blocks.push_back(resultChartBlock(report.chart, room));
    body.blocks.push_back(gapBlock(gap));
    addIntervalTable(body.blocks, report.chart, textFace, room);
    body.blocks.push_back(gapBlock(gap));

    auto analysis = std::make_shared<const LaidOutAnalysis>(laidOut(report.analysis, textFace, room.width, room.device));
    auto pieces = std::make_shared<AnalysisPieces>(*analysis);
    body.lineCount = analysis->pieceLengths.size();
    body.lineHeight = textMetrics.lineSpacing();
    body.paintNextLine = [analysis, pieces, textFace, ascent = textMetrics.ascent()](QPainter &painter, qreal top) {
        const QString drawn = withoutTrailingBlanks(pieces->next());
        if (drawn.isEmpty())
            return;
        painter.setFont(textFace);
        painter.drawText(QPointF(0, top + ascent), drawn);
    };
    return body;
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
