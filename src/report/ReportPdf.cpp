#include "ReportPdf.h"

#include "ChartDrawing.h"
#include "DocumentPdf.h"
#include "ReportText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr qreal GapMillimetres = 5;
constexpr qreal TextPoints = 9;
constexpr qreal HeadingPoints = 10;
constexpr qreal FootPoints = 8;

QFont faceOf(const QString &family, QFont::StyleHint hint, qreal points, bool bold = false)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    // As the chart's fonts (ChartFonts.h): light hinting on every system, so that the text is
    // placed the same on Windows too.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// One piece of a page's body, in the order of the report.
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

// The pages' bodies: blocks from the top of the body down, each page as full as it goes; a gap
// at the top of a page is dropped.
std::vector<std::vector<Block>> paginated(const std::vector<Block> &blocks, qreal bodyHeight)
{
    std::vector<std::vector<Block>> pages(1);
    qreal filled = 0;
    for (const Block &block : blocks) {
        if (!pages.back().empty() && filled + block.height > bodyHeight) {
            pages.emplace_back();
            filled = 0;
        }
        if (pages.back().empty() && block.kind == Block::Gap)
            continue;
        pages.back().push_back(block);
        filled += block.height;
    }
    return pages;
}

void paintReport(QPainter &painter, QPagedPaintDevice &device, const ResultReport &report)
{
    const qreal width = device.width();
    const qreal height = device.height();
    const qreal gap = GapMillimetres * device.logicalDpiY() / 25.4;

    const QFont headingFace = faceOf(QStringLiteral("Liberation Sans"), QFont::SansSerif, HeadingPoints, true);
    const QFont textFace = faceOf(QStringLiteral("Liberation Mono"), QFont::TypeWriter, TextPoints);
    const QFont footFace = faceOf(QStringLiteral("Liberation Sans"), QFont::SansSerif, FootPoints);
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
    for (const QString &line : ownLinesOf(report.analysis)) {
        for (const QString &piece : wrappedToWidth(withTabsExpanded(line), textFace, width, &device))
            blocks.push_back({Block::Text, piece, lineHeight});
    }
    const std::vector<std::vector<Block>> pages = paginated(blocks, bodyHeight);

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
        for (const Block &block : pages[page]) {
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
