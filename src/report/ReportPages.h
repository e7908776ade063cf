// The frame that every page of the reports stands in, the one result's and the comparison's
// alike: a head (its first line in bold, the day the report was made last) over a rule, and a
// foot naming the test with "Страница N из M". A report gives its body as blocks; they fill the
// pages between head and foot, in order, each page as full as it goes.
#pragma once

#include "ReportFields.h"

#include <QDate>
#include <QFont>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The faces of the reports' pages, their size in points.
QFont reportSans(qreal points, bool bold = false);
QFont reportMono(qreal points);

// The gap between a page's head, body and foot, and between the parts of a body.
inline constexpr qreal ReportGapMillimetres = 5;

// The room a body has on every page: the device's width, the height between head and foot.
struct PageRoom {
    qreal width = 0;
    qreal height = 0;
    QPaintDevice *device = nullptr;

    qreal perPoint() const;        // device units in one point
    qreal perMillimetre() const;   // and in one millimetre
};

// One piece of a body. A gap is a block without painting, dropped at the top of a page.
struct PageBlock {
    qreal height = 0;
    std::function<void(QPainter &painter, qreal top)> paint;   // paints from `top` across the width
};

// A body: its blocks, then `lineCount` lines of one height, which `paintNextLine` paints one after
// another in order, each from `top`. A long text goes as lines, so that nothing is kept for each
// of them but what the report keeps itself.
struct PageBody {
    std::vector<PageBlock> blocks;
    std::size_t lineCount = 0;
    qreal lineHeight = 0;
    std::function<void(QPainter &painter, qreal top)> paintNextLine;
};

// A line of text in `font` as a block, at its font's line spacing.
PageBlock textBlock(const QString &text, const QFont &font, const PageRoom &room);
PageBlock gapBlock(qreal height);

// The day a report is made: today, or the day of SOURCE_DATE_EPOCH where it is set (documentPdf).
QDate reportDay();

// The fields as blocks: «Организация» and «Психолог» with their texts, «Заключение» with its
// lines, each wrapped to the width, and a line for the signature and the date. An empty field is
// a rule to write on: one for the organisation and the psychologist, three for the conclusion.
std::vector<PageBlock> fieldBlocks(const ReportFields &fields, const PageRoom &room);

// Paints the pages: on each the head of `headLines` (wrapped, the first in bold) and the line
// «Отчет составлен DD.MM.YYYY», the body that `body` makes for the room left, and the foot. The
// body fills the pages in order, each as full as it goes; a gap at the top of a page is dropped,
// a block taller than a page stands alone on one.
void paintFramedPages(QPainter &painter, QPagedPaintDevice &device, const QStringList &headLines,
                      const std::function<PageBody(const PageRoom &room)> &body);

// The test the reports are of, as the foot names it.
inline const QString ReportTestName = QStringLiteral("Методика \"Счет по Крепелину\"");
