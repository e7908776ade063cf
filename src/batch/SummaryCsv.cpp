#include "SummaryCsv.h"

#include <QStringList>

namespace {

// A text that begins with one of these is a formula to a spreadsheet, or after a tab or a CR may
// start one in the cell it spills into; a leading apostrophe makes it plain text.
bool startsLikeFormula(const QString &text)
{
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front());
}

QString field(const SummaryCell &cell, QChar separator, QChar decimal)
{
    QString text = cell.text;
    if (cell.kind == SummaryCell::Kind::Number)
        text.replace(u'.', decimal);
    else if (startsLikeFormula(text))
        text.prepend(u'\'');
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QByteArray csvLine(const QStringList &fields, QChar separator)
{
    return (fields.join(separator) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

QByteArray summaryHead(QChar separator)
{
    QStringList fields;
    for (const QString &name : summaryColumnNames())
        fields += field(SummaryCell{SummaryCell::Kind::Text, name, 0}, separator, u'.');
    return QByteArrayLiteral("\xEF\xBB\xBF") + csvLine(fields, separator);
}

QByteArray summaryLine(const SummaryRow &row, QChar separator, QChar decimal)
{
    QStringList fields;
    for (const SummaryCell &cell : summaryCells(row))
        fields += field(cell, separator, decimal);
    return csvLine(fields, separator);
}

CsvSummary::CsvSummary(const QString &path, QChar separator, QChar decimal, qsizetype rows)
    : path_(path)
    , separator_(separator)
    , decimal_(decimal)
    , rows_(rows)
    , table_(summaryHead(separator))
{
}

void CsvSummary::add(const SummaryRow &row)
{
    const QByteArray line = summaryLine(row, separator_, decimal_);
    // Room for every row at twice the first one's length, taken at once: a table grown by
    // doubling would copy itself each time and, at each copy, hold itself twice. Room never
    // written to costs the process no memory.
    if (!reserved_) {
        table_.reserve(table_.size() + 2 * line.size() * rows_);
        reserved_ = true;
    }
    table_ += line;
}

std::optional<SaveError> CsvSummary::commit()
{
    return saveFileSafely(path_, table_);
}
