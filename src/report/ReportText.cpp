#include "ReportText.h"

#include <QRegularExpression>
#include <QTextLayout>

QStringList ownLinesOf(const QString &text)
{
    // CR LF stands first among the alternatives, so that a pair is one break, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QStringList lines = text.split(lineEnd);
    // Only one empty entry goes: "a\n\n" still gives "a" and an empty line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString withTabsExpanded(const QString &line)
{
    if (!line.contains(u'\t'))
        return line;
    QString expanded;
    expanded.reserve(line.size() + AnalysisTabColumns);
    for (const QChar c : line) {
        if (c != u'\t') {
            expanded += c;
            continue;
        }
        // After 3 characters a tab becomes 5 spaces; right at a stop it becomes 8.
        expanded += QString(AnalysisTabColumns - expanded.size() % AnalysisTabColumns, u' ');
    }
    return expanded;
}

QList<qsizetype> wrappedLengths(const QString &line, const QFont &font, qreal width, QPaintDevice *device)
{
    // Spaces at the end stay on the last piece, however many (the layout lets them hang past the
    // width): they are given to it without being laid out, so that a line of tabs, eight spaces
    // each, costs no more than its length.
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ')
        --end;
    const qsizetype trailing = line.size() - end;
    if (end == 0)
        return {trailing};
    QTextLayout layout(line.left(end), font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<qsizetype> lengths;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width);
        lengths += piece.textLength();
    }
    layout.endLayout();
    lengths.last() += trailing;
    return lengths;
}

QStringList wrappedToWidth(const QString &line, const QFont &font, qreal width, QPaintDevice *device)
{
    QStringList pieces;
    qsizetype start = 0;
    for (const qsizetype length : wrappedLengths(line, font, width, device)) {
        pieces += line.mid(start, length);
        start += length;
    }
    return pieces;
}
