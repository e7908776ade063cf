#include "SummaryTable.h"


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
    const ResultTotals totals = totalsOf(figures);
    cells.push_back(numberCell(totals.solved));
    cells.push_back(numberCell(totals.errors));
    cells.push_back(numberCell(totals.least));
    cells.push_back(numberCell(totals.most));
    cells.push_back(numberCell(totals.most - totals.least));
    const QString slope = slopeText(solutionsSlope(figures.solutions));
    cells.push_back({SummaryCell::Kind::Number, slope, slope.toDouble()});
}

} // namespace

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
