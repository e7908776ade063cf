#include "SummaryTable.h"

#include <QStringList>

namespace {

QString field(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QByteArray csvLine(const QStringList &fields, QChar separator)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted += field(f, separator);
    return (quoted.join(separator) + QStringLiteral("\r\n")).toUtf8();
}

// The source, 26 figures and the status.
constexpr qsizetype ColumnCount = 28;

QStringList headerRow()
{
    QStringList header{QStringLiteral("Файл"), QStringLiteral("Испытуемый"), QStringLiteral("Основа имени"),
                       QStringLiteral("Среднее"), QStringLiteral("Стандартное отклонение")};
    for (int k = 1; k <= IntervalCount; ++k)
        header += QStringLiteral("Решено %1").arg(k);
    for (int k = 1; k <= IntervalCount; ++k)
        header += QStringLiteral("Ошибок %1").arg(k);
    header += {QStringLiteral("Всего решено"), QStringLiteral("Всего ошибок"), QStringLiteral("Наименьшее решено"),
               QStringLiteral("Наибольшее решено"), QStringLiteral("Размах"), QStringLiteral("Наклон решений"),
               QStringLiteral("Состояние")};
    Q_ASSERT(header.size() == ColumnCount);
    return header;
}

QStringList figureFields(const ResultFigures &figures, QChar decimal)
{
    QStringList fields{figures.subjectLine, figures.exportStem, QString(figures.mean).replace(u'.', decimal),
                       QString(figures.standardDeviation).replace(u'.', decimal)};
    for (const long long count : figures.solutions)
        fields += QString::number(count);
    for (const long long count : figures.errors)
        fields += QString::number(count);
    const ResultTotals totals = totalsOf(figures);
    fields += {QString::number(totals.solved), QString::number(totals.errors), QString::number(totals.least),
               QString::number(totals.most), QString::number(totals.most - totals.least),
               slopeText(solutionsSlope(figures.solutions), decimal)};
    return fields;
}

} // namespace

QByteArray summaryHead(QChar separator)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + csvLine(headerRow(), separator);
}

QByteArray summaryLine(const SummaryRow &row, QChar separator, QChar decimal)
{
    QStringList fields{row.source};
    if (row.figures)
        fields += figureFields(*row.figures, decimal);
    else
        while (fields.size() < ColumnCount - 1)
            fields += QString();
    fields += row.status;
    return csvLine(fields, separator);
}
