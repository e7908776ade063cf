#include "ReportPdf.h"

#include "ChartDrawing.h"
#include "DocumentPdf.h"
#include "ReportText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr qreal GapMillimetres = 5;
constexpr qreal TextPoints = 9;
constexpr qreal HeadingPoints = 10;
constexpr qreal FootPoints = 8;

// One piece of a page's body above the analysis, in the order of the report.
struct Block {
    enum Kind { Chart, Text, Gap } kind = Text;
    QString text;
    qreal height = 0;
};

// The interval table: for each interval its number, solved and errors in columns, then its
// error details, wrapped within the room left of the line.
std::vector<Block> intervalTable(const ChartContent &chart, const QFont &face, qreal width, QPaintDevice *device,
                                 qreal lineHeight)
{
    const auto columns = [](const QString &interval, const QString &solved, const QString &errors) {
        return interval.rightJustified(8) + QStringLiteral("  ") + solved.rightJustified(6) + QStringLiteral("  ")
            + errors.rightJustified(6) + QStringLiteral("  ");
    };
    const QString header = columns(QStringLiteral("Интервал"), QStringLiteral("Решено"), QStringLiteral("Ошибок"));
    const qreal detailsWidth = width - QFontMetricsF(face, device).horizontalAdvance(header);
    std::vector<Block> rows{{Block::Text, header + QStringLiteral("Ошибки"), lineHeight}};
    const auto &errors = chart.series[Series::Errors];
    const auto &solved = chart.series[Series::Solved];
    for (std::size_t i = 0; i < std::max(errors.size(), solved.size()); ++i) {
        const QString number = QString::number(i < errors.size() ? errors[i].x : solved[i].x);
        const QString prefix = columns(number, i < solved.size() ? QString::number(solved[i].y) : QString(),
                                       i < errors.size() ? QString::number(errors[i].y) : QString());
        const QStringList pieces = wrappedToWidth(i < errors.size() ? errors[i].label.trimmed() : QString(), face, detailsWidth, device);
        for (qsizetype p = 0; p < pieces.size(); ++p)
            rows.push_back({Block::Text, (p == 0 ? prefix : QString(prefix.size(), u' ')) + pieces[p], lineHeight});
    }
    return rows;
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

// The pages' bodies: the blocks, then the analysis's pieces, from the top of the body down, each
// page as full as it goes; a gap at the top of a page is dropped. Each page is given as the index
// of its first item, counting the blocks first and then the pieces.
std::vector<std::size_t> pageStarts(const std::vector<Block> &blocks, std::size_t pieces, qreal pieceHeight, qreal bodyHeight)
{
    std::vector<std::size_t> starts{0};
    qreal filled = 0;
    bool empty = true;
    const auto place = [&](std::size_t index, qreal height, bool gap) {
        if (!empty && filled + height > bodyHeight) {
            starts.push_back(index);
            filled = 0;
            empty = true;
        }
        if (empty && gap)
            return;
        empty = false;
        filled += height;
    };
    for (std::size_t i = 0; i < blocks.size(); ++i)
        place(i, blocks[i].height, blocks[i].kind == Block::Gap);
    for (std::size_t p = 0; p < pieces; ++p)
        place(blocks.size() + p, pieceHeight, false);
    return starts;
}

// The piece as drawn: blanks at its end draw nothing, and a blank piece is not drawn at all.
QString withoutTrailingBlanks(const QString &piece)
{
    qsizetype end = piece.size();
    while (end > 0 && piece[end - 1].isSpace())
        --end;
    return piece.left(end);
}

void paintReport(QPainter &painter, QPagedPaintDevice &device, const ResultReport &report)
{
    const qreal width = device.width();
    const qreal height = device.height();
    const qreal gap = GapMillimetres * device.logicalDpiY() / 25.4;

    const QFont headingFace = documentFace(QStringLiteral("Liberation Sans"), QFont::SansSerif, HeadingPoints, true);
    const QFont textFace = documentFace(QStringLiteral("Liberation Mono"), QFont::TypeWriter, TextPoints);
    const QFont footFace = documentFace(QStringLiteral("Liberation Sans"), QFont::SansSerif, FootPoints);
    const QFontMetricsF headingMetrics(headingFace, &device);
    const QFontMetricsF textMetrics(textFace, &device);
    const QFontMetricsF footMetrics(footFace, &device);

    const QStringList heading = wrappedToWidth(report.subjectLine() + QStringLiteral(" — ") + report.exportStem,
                                               headingFace, width, &device);
    const qreal rule = heading.size() * headingMetrics.lineSpacing() + gap / 3;
    const qreal bodyTop = rule + gap;
    const qreal footTop = height - footMetrics.height();
    const qreal bodyHeight = std::max(textMetrics.lineSpacing(), footTop - gap - bodyTop);

    const qreal lineHeight = textMetrics.lineSpacing();
    const qreal chartScale = std::min(width / ChartSize.width(), bodyHeight / ChartSize.height());
    std::vector<Block> blocks{{Block::Chart, {}, ChartSize.height() * chartScale}, {Block::Gap, {}, gap}};
    for (Block &row : intervalTable(report.chart, textFace, width, &device, lineHeight))
        blocks.push_back(std::move(row));
    blocks.push_back({Block::Gap, {}, gap});
    const LaidOutAnalysis analysis = laidOut(report.analysis, textFace, width, &device);
    const std::size_t items = blocks.size() + analysis.pieceLengths.size();
    const std::vector<std::size_t> pages = pageStarts(blocks, analysis.pieceLengths.size(), lineHeight, bodyHeight);
    AnalysisPieces pieces(analysis);

    ChartContent chart = report.chart;
    chart.bottomAxisTitle = IntervalAxisTitle;
    painter.setPen(Qt::black);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        painter.setFont(headingFace);
        for (qsizetype i = 0; i < heading.size(); ++i)
            painter.drawText(QPointF(0, i * headingMetrics.lineSpacing() + headingMetrics.ascent()), heading[i]);
        painter.drawLine(QPointF(0, rule), QPointF(width, rule));

        painter.setFont(textFace);
        qreal top = bodyTop;
        const std::size_t end = page + 1 < pages.size() ? pages[page + 1] : items;
        for (std::size_t item = pages[page]; item < end; ++item) {
            if (item >= blocks.size()) {
                const QString drawn = withoutTrailingBlanks(pieces.next());
                if (!drawn.isEmpty())
                    painter.drawText(QPointF(0, top + textMetrics.ascent()), drawn);
                top += lineHeight;
                continue;
            }
            const Block &block = blocks[item];
            if (block.kind == Block::Gap && top == bodyTop)
                continue;
            if (block.kind == Block::Chart) {
                painter.save();
                painter.translate(0, top);
                painter.scale(chartScale, chartScale);
                paintChartAlone(painter, chart);
                painter.restore();
            } else if (block.kind == Block::Text) {
                painter.drawText(QPointF(0, top + textMetrics.ascent()), block.text);
            }
            top += block.height;
        }

        painter.setFont(footFace);
        const qreal baseline = footTop + footMetrics.ascent();
        painter.drawText(QPointF(0, baseline), report.sourceName);
        const QString number = QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages.size());
        painter.drawText(QPointF(width - footMetrics.horizontalAdvance(number), baseline), number);
    }
}

} // namespace

PagedDocument reportDocument(const ResultReport &report)
{
    return PagedDocument{report.subjectLine(), report.exportStem,
                         [report](QPainter &painter, QPagedPaintDevice &device) { paintReport(painter, device, report); }};
}

QByteArray reportPdf(const ResultReport &report)
{
    return documentPdf(reportDocument(report));
}
