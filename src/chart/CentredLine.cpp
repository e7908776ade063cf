#include "CentredLine.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// The toolkit lays out a line of at most 2^23 pixels and breaks a wider text into several. A text
// estimated narrower than this, kept below that by more than kerning can add, is laid out whole,
// so that it draws exactly as drawText draws it.
constexpr qreal WidestWholeLine = 8'000'000;

// As drawText lays out a single line: trailing spaces count, and the line is as wide as the
// toolkit allows.
constexpr qreal ToolkitLineWidth = 0x01000000;

QTextLine layOutLine(QTextLayout &layout)
{
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(ToolkitLineWidth);
    line.setPosition(QPointF(0, 0));
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return line;
}

// The advance of each character on its own, without kerning, measured once per character.
class CharacterAdvances {
public:
    explicit CharacterAdvances(const QFont &font) : metrics_(font) {}

    // The advance of the character that starts at `at`, which moves on past it.
    qreal next(const QString &text, qsizetype &at)
    {
        const QChar first = text[at++];
        if (first.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
            return metrics_.horizontalAdvance(QString(first) + text[at++]);
        auto known = basic_.find(first.unicode());
        if (known == basic_.end())
            known = basic_.insert(first.unicode(), metrics_.horizontalAdvance(first));
        return *known;
    }

private:
    QFontMetricsF metrics_;
    QHash<char16_t, qreal> basic_;   // a title holds few distinct characters
};

// As drawText shows a single line: line breaks and tabs as spaces.
QString asOneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return text;
}

} // namespace

CentredLine::CentredLine(const QString &title, const QFont &font, int reach)
    : text_(title)
    , reach_(reach)
{
    const QString text = asOneLine(title);
    // Each character's advance alone: the line's width within kerning, quick for any length.
    CharacterAdvances advances(font);
    qreal estimate = 0;
    for (qsizetype at = 0; at < text.size();)
        estimate += advances.next(text, at);
    if (estimate < WidestWholeLine) {
        QTextLayout layout(text, font);
        const QTextLine line = layOutLine(layout);
        if (layout.lineCount() == 1) {
            width_ = line.horizontalAdvance();
            height_ = line.height();
            const int from = line.xToCursor(width_ / 2 - reach);
            const int to = line.xToCursor(width_ / 2 + reach);
            runs_ = layout.glyphRuns(from, to - from);
            return;
        }
    }

    // Too wide for one line of the toolkit: the middle is found from the characters' own
    // advances, and only the characters within reach of it are laid out.
    width_ = estimate;
    qsizetype from = 0;
    qreal x = 0;
    while (from < text.size()) {
        qsizetype next = from;
        const qreal advance = advances.next(text, next);
        if (x + advance >= width_ / 2 - reach)
            break;
        x += advance;
        from = next;
    }
    runsLeft_ = x;
    qsizetype to = from;
    while (to < text.size() && x <= width_ / 2 + reach)
        x += advances.next(text, to);
    QTextLayout layout(text.mid(from, to - from), font);
    const QTextLine line = layOutLine(layout);
    height_ = line.height();
    runs_ = layout.glyphRuns();
}

void CentredLine::draw(QPainter &painter, const QRect &row) const
{
    // The offsets drawText takes: the line's top on a whole pixel of the device, its start where
    // the centring puts it.
    qreal top = (row.height() - height_) / 2;
    const QTransform &transform = painter.transform();
    if (transform.type() <= QTransform::TxScale && transform.m22() != 0)
        top = -qRound(-top * transform.m22()) / transform.m22();
    // The toolkit places a line's glyphs on a grid of 1/64 pixel from its start, a start halfway
    // between two steps taken towards 0.
    const qreal steps = (row.x() + (row.width() - width_) / 2) * 64;
    const qreal left = (steps >= 0 ? std::ceil(steps - 0.5) : std::floor(steps + 0.5)) / 64;
    const QPointF origin(left + runsLeft_, row.y() + top);
    for (const QGlyphRun &run : runs_)
        painter.drawGlyphRun(origin, run);
}
