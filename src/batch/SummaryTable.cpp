#include "SummaryTable.h"

#include "Windows1251.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace {

QString threeDecimals(double value, QChar decimal)
{
    char text[64];
    // A slope that rounds to zero is written without a sign.
    const double rounded = std::round(value * 1000) / 1000;
    const auto end = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 3).ptr;
    return QString::fromLatin1(text, end - text).replace(u'.', decimal);
}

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
    const auto [least, most] = std::minmax_element(figures.solutions.begin(), figures.solutions.end());
    fields += {QString::number(std::accumulate(figures.solutions.begin(), figures.solutions.end(), 0LL)),
               QString::number(std::accumulate(figures.errors.begin(), figures.errors.end(), 0LL)),
               QString::number(*least), QString::number(*most), QString::number(*most - *least),
               threeDecimals(solutionsSlope(figures.solutions), decimal)};
    return fields;
}

} // namespace

ResultFigures figuresOf(const ResultRecord &record, const ResultLines &lines, char decimalSeparator)
{
    // Lines 8 and 9 passed the number rules, so they hold a number between blanks alone, with the
    // user's separator or the other of "." and ",".
    const auto asWritten = [&](int line) {
        return fromWindows1251(lines.line(line)).trimmed().replace(QChar::fromLatin1(decimalSeparator), u'.').replace(u',', u'.');
    };
    ResultFigures figures;
    figures.subjectLine = fromWindows1251(record.subjectLine);
    figures.exportStem = fromWindows1251(record.exportStem);
    figures.mean = asWritten(8);
    figures.standardDeviation = asWritten(9);
    for (int k = 0; k < IntervalCount; ++k) {
        figures.solutions[k] = static_cast<long long>(record.series[Series5sec].at(k).y);
        figures.errors[k] = static_cast<long long>(record.series[Series5secNpl].at(k).y);
    }
    return figures;
}

double solutionsSlope(const std::array<long long, IntervalCount> &solutions)
{
    // Over k = 1 to 8 the mean of k is 4.5 and the sum of (k - 4.5)^2 is 42.
    double sum = 0;
    for (int k = 1; k <= IntervalCount; ++k)
        sum += (k - 4.5) * double(solutions[k - 1]);
    return sum / 42.0;
}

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
