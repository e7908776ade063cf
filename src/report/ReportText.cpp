/*
 * Three stateless helpers for page text: one splits at line ends, one replaces tabs by spaces
 * counted in characters, one breaks a line by measured width.
 */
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

QStringList wrappedToWidth(const QString &line, const QFont &font, qreal width, QPaintDevice *device)
{
    if (line.isEmpty())
        return {QString()};
    QTextLayout layout(line, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width);
        pieces += line.mid(piece.textStart(), piece.textLength());
    }
    layout.endLayout();
    return pieces;
}
