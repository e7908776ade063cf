/*
 * Makes the texts of a report into blocks, each a height and a closure that paints it, and spreads
 * them over framed pages. Heights and line breaks are measured on the device that is then painted
 * on, so a block takes up the room it was counted for. paintFramedPages measures the head and foot
 * first, asks for the body with the room left, divides the items into pages and then paints, since
 * the foot of page one already gives the total. The closures run long after their makers have
 * returned, so they hold copies of fonts, texts and metrics.
 */
#include "ReportPages.h"

#include "DocumentPdf.h"
#include "ReportText.h"
#include "SavedPainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal HeadPoints = 10;
constexpr qreal FootPoints = 8;
constexpr qreal FieldPoints = 10;
// Rules to write a conclusion on by hand where none was given.
constexpr int BlankConclusionLines = 3;

// A label in bold and its text, wrapped after the label; without a text, a rule from the label to
// the right edge to write on.
std::vector<PageBlock> labelled(const QString &label, const QString &text, const QFont &font, const PageRoom &room)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font, room.device);
    const qreal lineHeight = metrics.lineSpacing() * 1.4;
    // Measured in the bold face, as the label is painted, with one blank so that the text or rule
    // starts clear of it.
    const qreal indent = QFontMetricsF(bold, room.device).horizontalAdvance(label + u' ');
    std::vector<PageBlock> blocks;
    // A text of blanks alone counts as not given and gets the rule.
    if (text.trimmed().isEmpty()) {
        blocks.push_back({lineHeight, [=](QPainter &painter, qreal top) {
                              painter.setFont(bold);
                              painter.drawText(QPointF(0, top + metrics.ascent()), label);
                              const qreal rule = top + metrics.ascent() + metrics.descent();
                              painter.drawLine(QPointF(indent, rule), QPointF(room.width, rule));
                          }});
        return blocks;
    }
    // simplified() turns line breaks and runs of blanks into single blanks, so a field of several
    // lines becomes one paragraph, wrapped in the width right of the label.
    const QStringList pieces = wrappedToWidth(text.simplified(), font, room.width - indent, room.device);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i];
        const bool first = i == 0;
        blocks.push_back({metrics.lineSpacing(), [=](QPainter &painter, qreal top) {
                              if (first) {
                                  painter.setFont(bold);
                                  painter.drawText(QPointF(0, top + metrics.ascent()), label);
                              }
                              painter.setFont(font);
                              painter.drawText(QPointF(indent, top + metrics.ascent()), piece);
                          }});
    }
    // Pieces of one field stand at single spacing; the last takes the height of a ruled line, so a
    // field of one piece is as tall as a blank one. Needs at least one piece.
    blocks.back().height = lineHeight;
    return blocks;
}

} // namespace

QFont reportSans(qreal points, bool bold)
{
    return documentFace(QStringLiteral("Liberation Sans"), QFont::SansSerif, points, bold);
}

// The interval table lines up its columns by padding with blanks, so it needs a face of fixed
// width; the style hint asks for one where the family is missing.
QFont reportMono(qreal points)
{
    return documentFace(QStringLiteral("Liberation Mono"), QFont::TypeWriter, points);
}

qreal PageRoom::perPoint() const
{
    // An inch has 72 points: at 1200 dots per inch a point is about 16.7 units.
    return device->logicalDpiY() / 72.0;
}

qreal PageRoom::perMillimetre() const
{
    return device->logicalDpiY() / 25.4;
}

// The text is not wrapped here, so the caller cuts it to the width first. drawText places the
// baseline, hence the ascent added to the block's top.
PageBlock textBlock(const QString &text, const QFont &font, const PageRoom &room)
{
    const QFontMetricsF metrics(font, room.device);
    return {metrics.lineSpacing(), [=](QPainter &painter, qreal top) {
                painter.setFont(font);
                painter.drawText(QPointF(0, top + metrics.ascent()), text);
            }};
}

PageBlock gapBlock(qreal height)
{
    // The empty function is what marks a gap: paintFramedPages tells gaps from other blocks by it.
    return {height, {}};
}

QDate reportDay()
{
    return documentMoment().date();
}

std::vector<PageBlock> fieldBlocks(const ReportFields &fields, const PageRoom &room)
{
    const QFont font = reportSans(FieldPoints);
    const QFont bold = reportSans(FieldPoints, true);
    const QFontMetricsF metrics(font, room.device);
    const qreal ruleHeight = metrics.lineSpacing() * 1.4;
    std::vector<PageBlock> blocks = labelled(QStringLiteral("Организация:"), fields.organisation, font, room);
    for (PageBlock &block : labelled(QStringLiteral("Психолог:"), fields.psychologist, font, room))
        blocks.push_back(std::move(block));

    blocks.push_back(textBlock(QStringLiteral("Заключение:"), bold, room));
    if (fields.conclusion.trimmed().isEmpty()) {
        for (int i = 0; i < BlankConclusionLines; ++i) {
            blocks.push_back({ruleHeight, [=](QPainter &painter, qreal top) {
                                  painter.drawLine(QPointF(0, top + ruleHeight - metrics.descent()),
                                                   QPointF(room.width, top + ruleHeight - metrics.descent()));
                              }});
        }
    } else {
        // Unlike the fields above, the conclusion keeps its own line breaks. Each piece is a
        // block, so a long conclusion can run on to the next page.
        for (const QString &line : ownLinesOf(fields.conclusion)) {
            for (const QString &piece : wrappedToWidth(withTabsExpanded(line), font, room.width, room.device))
                blocks.push_back(textBlock(piece, font, room));
        }
    }

    // The signature and the date, each on a rule of its own, written by hand.
    blocks.push_back(gapBlock(metrics.lineSpacing()));
    const QString signature = QStringLiteral("Подпись:");
    const QString date = QStringLiteral("Дата:");
    // Signature and date share one block, so a page break cannot part them.
    blocks.push_back({ruleHeight, [=](QPainter &painter, qreal top) {
                          painter.setFont(bold);
                          const QFontMetricsF boldMetrics(bold, painter.device());
                          const qreal baseline = top + metrics.ascent();
                          const qreal rule = baseline + metrics.descent();
                          const qreal half = room.width / 2;
                          const qreal space = boldMetrics.horizontalAdvance(u' ');
                          painter.drawText(QPointF(0, baseline), signature);
                          // The first rule ends four blanks before the middle, where the date's
                          // label begins: with a width of 1000 and a blank of 5, it ends at 480
                          // and the label starts at 500.
                          painter.drawLine(QPointF(boldMetrics.horizontalAdvance(signature) + space, rule),
                                           QPointF(half - 4 * space, rule));
                          painter.drawText(QPointF(half, baseline), date);
                          painter.drawLine(QPointF(half + boldMetrics.horizontalAdvance(date) + space, rule),
                                           QPointF(room.width, rule));
                      }});
    return blocks;
}

void paintFramedPages(QPainter &painter, QPagedPaintDevice &device, const QStringList &headLines,
                      const std::function<PageBody(const PageRoom &room)> &body)
{
    const SavedPainter saved(painter);
    const qreal width = device.width();
    // Worked out here because PageRoom, which has the same conversion, needs this gap for its
    // height.
    const qreal gap = ReportGapMillimetres * device.logicalDpiY() / 25.4;
    const QFont headBold = reportSans(HeadPoints, true);
    const QFont headFace = reportSans(HeadPoints);
    const QFont footFace = reportSans(FootPoints);
    const QFontMetricsF headMetrics(headFace, &device);
    const QFontMetricsF footMetrics(footFace, &device);

    QStringList head;
    QList<bool> bold;
    // With no headLines the date line comes first and is therefore the bold one.
    const QStringList lines = headLines + QStringList{QStringLiteral("Отчет составлен %1").arg(reportDay().toString(QStringLiteral("dd.MM.yyyy")))};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Wrapped in the face it is drawn in, as bold runs wider; every piece of the first line
        // stays bold.
        for (const QString &piece : wrappedToWidth(lines[i], i == 0 ? headBold : headFace, width, &device)) {
            head += piece;
            bold += i == 0;
        }
    }
    const qreal rule = head.size() * headMetrics.lineSpacing() + gap / 3;
    const qreal bodyTop = rule + gap;
    const qreal footTop = device.height() - footMetrics.height();
    // A head that fills the page would leave no height or a negative one; the body is then given
    // one line's height.
    const PageRoom room{width, std::max(headMetrics.lineSpacing(), footTop - gap - bodyTop), &device};
    const PageBody content = body(room);
    const std::size_t blockCount = content.blocks.size();
    // One index runs over blocks and lines: with 10 blocks, item 10 is the first line.
    const std::size_t items = blockCount + content.lineCount;
    const auto isGap = [&](std::size_t item) { return item < blockCount && !content.blocks[item].paint; };
    const auto heightOf = [&](std::size_t item) { return item < blockCount ? content.blocks[item].height : content.lineHeight; };

    // Each page as the index of its first item, the blocks counted first and then the lines.
    std::vector<std::size_t> starts{0};
    qreal filled = 0;
    bool empty = true;
    for (std::size_t item = 0; item < items; ++item) {
        // In a room of 100, heights 60, 30 and 20 break before the third, as 90 + 20 is over.
        // Without the test for an empty page, an item too tall for any page would leave a blank
        // page before it.
        if (!empty && filled + heightOf(item) > room.height) {
            starts.push_back(item);
            filled = 0;
            empty = true;
        }
        // The gap stays the page's first item but adds no height, so the painting below has to
        // skip it too.
        if (empty && isGap(item))
            continue;
        empty = false;
        filled += heightOf(item);
    }

    // Width 0 is a cosmetic pen, one device pixel at any resolution; the blocks' rules are drawn
    // with it as well.
    painter.setPen(QPen(Qt::black, 0));
    for (std::size_t page = 0; page < starts.size(); ++page) {
        // The painter begins on an open page, so a new one is started only between pages.
        if (page > 0)
            device.newPage();
        for (qsizetype i = 0; i < head.size(); ++i) {
            painter.setFont(bold[i] ? headBold : headFace);
            painter.drawText(QPointF(0, i * headMetrics.lineSpacing() + headMetrics.ascent()), head[i]);
        }
        painter.drawLine(QPointF(0, rule), QPointF(width, rule));

        qreal top = bodyTop;
        const std::size_t end = page + 1 < starts.size() ? starts[page + 1] : items;
        for (std::size_t item = starts[page]; item < end; ++item) {
            // top equals bodyTop exactly until something has been placed, which matches `empty` in
            // the page division.
            if (isGap(item) && top == bodyTop)
                continue;
            {
                const SavedPainter piece(painter);
                // paintNextLine gets no index and moves on by itself, so each line must be asked
                // for once and in order; the page ranges join without overlap, which ensures it.
                if (item >= blockCount)
                    content.paintNextLine(painter, top);
                else if (content.blocks[item].paint)
                    content.blocks[item].paint(painter, top);
            }
            top += heightOf(item);
        }

        painter.setFont(footFace);
        const qreal baseline = footTop + footMetrics.ascent();
        painter.drawText(QPointF(0, baseline), ReportTestName);
        const QString number = QStringLiteral("Страница %1 из %2").arg(page + 1).arg(starts.size());
        painter.drawText(QPointF(width - footMetrics.horizontalAdvance(number), baseline), number);
    }
}
