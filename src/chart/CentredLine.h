// A text drawn as one line centred in a row and cut at the chart's edges, the way
// QPainter::drawText centres a single line, but laid out once and holding only the glyphs near
// its middle: drawing it then costs what a short text costs, however long the text is.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPainter;
class QRect;

class CentredLine {
public:
    CentredLine() = default;
    // Lays out `text` in `font`, line breaks and tabs as spaces, and keeps the glyphs that lie
    // within `reach` pixels either side of its middle: all that a row no wider than `reach` can
    // show of it.
    CentredLine(const QString &text, const QFont &font, int reach);

    const QString &text() const { return text_; }
    int reach() const { return reach_; }
    // Draws the line centred in `row`, across and up and down, as drawText(row, Qt::AlignCenter |
    // Qt::TextSingleLine | Qt::TextDontClip, text) would; what lies beyond the painter's clip is
    // cut off there.
    void draw(QPainter &painter, const QRect &row) const;

private:
    QString text_;
    int reach_ = 0;
    qreal width_ = 0;     // the whole line's advance
    qreal height_ = 0;
    qreal runsLeft_ = 0;  // where the kept glyphs' positions count from, along the whole line
    QList<QGlyphRun> runs_;
};
