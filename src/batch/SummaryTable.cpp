#include "SummaryTable.h"

#include "Windows1251.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

namespace {

SummaryCell textCell(const QString &text)
{
    return {SummaryCell::Kind::Text, text, 0};
}

SummaryCell numberCell(long long value)
{
    return {SummaryCell::Kind::Number, QString::number(value), double(value)};
}

// A number as the file writes it; one that does not read as a plain decimal number stays a text,
// so that no value is ever changed.
SummaryCell writtenNumberCell(const QString &text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? SummaryCell{SummaryCell::Kind::Number, text, value} : textCell(text);
}

// The source, 26 figures (with the subject line and the stem), the status and the note.
constexpr int ColumnCount = 29;

void addFigureCells(std::vector<SummaryCell> &cells, const ResultFigures &figures)
{
    cells.push_back(textCell(figures.subjectLine));
    cells.push_back(textCell(figures.exportStem));
    cells.push_back(writtenNumberCell(figures.mean));
    cells.push_back(writtenNumberCell(figures.standardDeviation));
    for (const long long count : figures.solutions)
        cells.push_back(numberCell(count));
    for (const long long count : figures.errors)
        cells.push_back(numberCell(count));
    const auto [least, most] = std::minmax_element(figures.solutions.begin(), figures.solutions.end());
    cells.push_back(numberCell(std::accumulate(figures.solutions.begin(), figures.solutions.end(), 0LL)));
    cells.push_back(numberCell(std::accumulate(figures.errors.begin(), figures.errors.end(), 0LL)));
    cells.push_back(numberCell(*least));
    cells.push_back(numberCell(*most));
    cells.push_back(numberCell(*most - *least));
    const QString slope = slopeText(solutionsSlope(figures.solutions));
    cells.push_back({SummaryCell::Kind::Number, slope, slope.toDouble()});
}

} // namespace

ResultFigures figuresOf(const ResultRecord &record, const ResultLines &lines, char decimalSeparator)
{
    // Lines 8 and 9 passed the number rules, so they hold a number between blanks alone.
    const auto asWritten = [&](int line) {
        return fromWindows1251(lines.line(line)).trimmed().replace(QChar::fromLatin1(decimalSeparator), u'.');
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

QString slopeText(double slope)
{
    const double rounded = std::round(slope * 10000) / 10000;
    char buffer[64];
    // A slope that rounds to zero is written without a sign.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                   std::chars_format::fixed, 4).ptr;
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.size() - point - 1 == 3)
        text += '0';
    return QString::fromStdString(text);
}

QStringList summaryColumnNames()
{
    QStringList names{QStringLiteral("Файл"), QStringLiteral("Испытуемый"), QStringLiteral("Основа имени"),
                      QStringLiteral("Среднее"), QStringLiteral("Стандартное отклонение")};
    for (int k = 1; k <= IntervalCount; ++k)
        names += QStringLiteral("Решено %1").arg(k);
    for (int k = 1; k <= IntervalCount; ++k)
        names += QStringLiteral("Ошибок %1").arg(k);
    names += {QStringLiteral("Всего решено"), QStringLiteral("Всего ошибок"), QStringLiteral("Наименьшее решено"),
              QStringLiteral("Наибольшее решено"), QStringLiteral("Размах"), QStringLiteral("Наклон решений"),
              QStringLiteral("Состояние"), QStringLiteral("Примечание")};
    Q_ASSERT(names.size() == ColumnCount);
    return names;
}

std::vector<SummaryCell> summaryCells(const SummaryRow &row)
{
    std::vector<SummaryCell> cells;
    cells.reserve(ColumnCount);
    cells.push_back(textCell(row.source));
    if (row.figures)
        addFigureCells(cells, *row.figures);
    else
        cells.resize(ColumnCount - 2);
    cells.push_back(textCell(row.status));
    cells.push_back(textCell(row.note));
    Q_ASSERT(cells.size() == std::size_t(ColumnCount));
    return cells;
}
