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

CsvSummary::CsvSummary(const QString &path, QChar separator, QChar decimal, ExistingFile existing)
    : file_(path, existing)
    , separator_(separator)
    , decimal_(decimal)
{
}

std::optional<SaveError> CsvSummary::open()
{
    if (std::optional<SaveError> failure = file_.open())
        return failure;
    return file_.write(summaryHead(separator_));
}

void CsvSummary::add(const SummaryRow &row)
{
    if (!failure_)
        failure_ = file_.write(summaryLine(row, separator_, decimal_));
}

std::optional<SaveError> CsvSummary::commit()
{
    if (failure_)
        return failure_;
    return file_.commit();
}
