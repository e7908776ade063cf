#include "ReportPdf.h"

#include "ChartDrawing.h"
#include "PdfDocument.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal GapMillimetres = 5;
constexpr qreal TextPoints = 9;
constexpr qreal LeastTextPoints = 6;
constexpr qreal FootPoints = 8;

QFont faceOf(const QString &family, QFont::StyleHint hint, qreal points)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    // As the chart's fonts (ChartFonts.h): light hinting on every system, so that the text is
    // placed the same on Windows too.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// The text's own lines, whatever their line ends; the break after the last line opens no line.
QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The monospace face at the largest size up to TextPoints at which the longest line fits the
// width, but not below LeastTextPoints.
QFont textFaceFor(const QStringList &lines, qreal width, QPaintDevice *device)
{
    QFont font = faceOf(QStringLiteral("Liberation Mono"), QFont::TypeWriter, TextPoints);
    qreal widest = 0;
    const QFontMetricsF metrics(font, device);
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > width)
        font.setPointSizeF(std::max(LeastTextPoints, std::floor(TextPoints * width / widest * 10) / 10));
    return font;
}

// Lines too wide even at the least size, in pieces that fit: the face is monospace, so a piece
// is as many characters as fit.
QStringList fitted(const QStringList &lines, const QFontMetricsF &metrics, qreal width)
{
    const qsizetype columns = std::max<qsizetype>(1, qsizetype(width / metrics.horizontalAdvance(u'M')));
    QStringList out;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) <= width) {
            out += line;
            continue;
        }
        for (qsizetype at = 0; at < line.size(); at += columns)
            out += line.mid(at, columns);
    }
    return out;
}

} // namespace

QByteArray reportPdf(const ChartContent &chart, const QString &analysis, const QString &sourceName)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUpDocument(writer, sourceName);

        const qreal perMillimetre = writer.resolution() / 25.4;
        const qreal width = writer.width();
        const qreal height = writer.height();
        const qreal gap = GapMillimetres * perMillimetre;

        const QFont footFace = faceOf(QStringLiteral("Liberation Sans"), QFont::SansSerif, FootPoints);
        const QFontMetricsF footMetrics(footFace, &writer);
        const qreal footTop = height - footMetrics.height();

        const QStringList ownLines = linesOf(analysis);
        const QFont textFace = textFaceFor(ownLines, width, &writer);
        const QFontMetricsF textMetrics(textFace, &writer);
        const QStringList lines = fitted(ownLines, textMetrics, width);
        const qreal lineHeight = textMetrics.lineSpacing();

        const qreal chartScale = width / ChartSize.width();
        const qreal textTopOnFirst = ChartSize.height() * chartScale + gap;
        const qreal textBottom = footTop - gap;
        const auto fitting = [&](qreal top) { return std::max<qsizetype>(1, qsizetype((textBottom - top) / lineHeight)); };
        const qsizetype onFirst = fitting(textTopOnFirst);
        const qsizetype onOthers = fitting(0);
        const qsizetype rest = std::max<qsizetype>(0, lines.size() - onFirst);
        const int pages = 1 + int((rest + onOthers - 1) / onOthers);

        QPainter painter(&writer);
        qsizetype next = 0;
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            qreal top = 0;
            if (page == 1) {
                painter.save();
                painter.scale(chartScale, chartScale);
                paintChartAlone(painter, chart);
                painter.restore();
                top = textTopOnFirst;
            }
            painter.setFont(textFace);
            painter.setPen(Qt::black);
            const qsizetype count = std::min(page == 1 ? onFirst : onOthers, lines.size() - next);
            for (qsizetype i = 0; i < count; ++i, ++next)
                painter.drawText(QPointF(0, top + i * lineHeight + textMetrics.ascent()), lines[next]);

            painter.setFont(footFace);
            const qreal baseline = footTop + footMetrics.ascent();
            painter.drawText(QPointF(0, baseline), sourceName);
            const QString number = QStringLiteral("Страница %1 из %2").arg(page).arg(pages);
            painter.drawText(QPointF(width - footMetrics.horizontalAdvance(number), baseline), number);
        }
    }
    return withFixedDateAndId(buffer.data());
}
