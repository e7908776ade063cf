// Text as it goes onto a page: the text's own lines, tabs expanded to the analysis text area's
// tab stops, each line wrapped where its measured width passes the page's, never cut.
#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

// The analysis text area's tab stops, every so many characters of its monospace face.
inline constexpr int AnalysisTabColumns = 8;

// The text's own lines, whatever their line ends; the break after the last line opens no line.
QStringList ownLinesOf(const QString &text);
// The line with each tab replaced by the spaces up to the next tab stop.
QString withTabsExpanded(const QString &line);
// The line in pieces that each fit `width` in `font` as measured on `device`: broken after a word
// where one fits, between any two characters where none does. An empty line is one empty piece.
QStringList wrappedToWidth(const QString &line, const QFont &font, qreal width, QPaintDevice *device);
// The lengths of those pieces alone, in order: they add up to the line's length.
QList<qsizetype> wrappedLengths(const QString &line, const QFont &font, qreal width, QPaintDevice *device);
