#include "SummaryTable.h"

#include "LocalFileNames.h"

#include <functional>

namespace {

// A file's name whose bytes are not valid in the system's encoding is shown with those bytes
// written out, wherever a text names it; UTF-8 and the workbook could not hold them.
SummaryCell textCell(const QString &text)
{
    return {SummaryCell::Kind::Text, shownFileName(text), 0};
}

// The row's note, with a word on a source name shown with its bytes written out.
QString noteOf(const SummaryRow &row)
{
    if (!hasForeignBytes(row.source))
        return row.note;
    const QString foreign = QStringLiteral("в имени файла есть байты не в кодировке UTF-8 (имя из Windows?), "
                                           "они показаны как \\xНН");
    return row.note.isEmpty() ? foreign : row.note + QStringLiteral("; ") + foreign;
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

// A column of figures: its cell of a row with figures, empty for a file that could not be read.
template <typename Cell>
std::function<SummaryCell(const SummaryRow &)> figure(Cell cell)
{
    // `cell` is copied in, as the returned function outlives this call, and runs only when there
    // are figures to read.
    return [cell](const SummaryRow &row) { return row.figures ? cell(*row.figures) : SummaryCell{}; };
}

struct SummaryColumn {
    QString header;
    std::function<SummaryCell(const SummaryRow &)> value;
};

// The source, 26 figures (with the subject line and the stem), the status and the note.
const std::vector<SummaryColumn> &summaryColumns()
{
    static const std::vector<SummaryColumn> columns = [] {
        std::vector<SummaryColumn> table{
            {FigureTitle::SourceFile, [](const SummaryRow &row) { return textCell(row.source); }},
            {FigureTitle::SubjectLine, figure([](const ResultFigures &f) { return textCell(f.subjectLine); })},
            {FigureTitle::ExportStem, figure([](const ResultFigures &f) { return textCell(f.exportStem); })},
            {FigureTitle::Mean, figure([](const ResultFigures &f) { return writtenNumberCell(f.mean); })},
            {FigureTitle::StandardDeviation,
             figure([](const ResultFigures &f) { return writtenNumberCell(f.standardDeviation); })},
        };
        for (int k = 0; k < IntervalCount; ++k)
            table.push_back({QStringLiteral("Решено %1").arg(k + 1),
                             figure([k](const ResultFigures &f) { return numberCell(f.solutions[k]); })});
        for (int k = 0; k < IntervalCount; ++k)
            table.push_back({QStringLiteral("Ошибок %1").arg(k + 1),
                             figure([k](const ResultFigures &f) { return numberCell(f.errors[k]); })});
        const auto total = [](long long ResultTotals::*part) {
            return figure([part](const ResultFigures &f) { return numberCell(totalsOf(f).*part); });
        };
        table.push_back({FigureTitle::TotalSolved, total(&ResultTotals::solved)});
        table.push_back({FigureTitle::TotalErrors, total(&ResultTotals::errors)});
        table.push_back({FigureTitle::LeastSolved, total(&ResultTotals::least)});
        table.push_back({FigureTitle::MostSolved, total(&ResultTotals::most)});
        table.push_back({FigureTitle::Range, figure([](const ResultFigures &f) {
                             const ResultTotals totals = totalsOf(f);
                             return numberCell(totals.most - totals.least);
                         })});
        table.push_back({FigureTitle::Slope, figure([](const ResultFigures &f) {
                             const QString slope = slopeText(solutionsSlope(f.solutions));
                             return SummaryCell{SummaryCell::Kind::Number, slope, slope.toDouble()};
                         })});
        table.push_back({SummaryStatusTitle, [](const SummaryRow &row) { return textCell(row.status); }});
        table.push_back({QStringLiteral("Примечание"), [](const SummaryRow &row) { return textCell(noteOf(row)); }});
        return table;
    }();
    return columns;
}

} // namespace

QStringList summaryColumnNames()
{
    QStringList names;
    for (const SummaryColumn &column : summaryColumns())
        names += column.header;
    return names;
}

std::vector<SummaryCell> summaryCells(const SummaryRow &row)
{
    std::vector<SummaryCell> cells;
    cells.reserve(summaryColumns().size());
    for (const SummaryColumn &column : summaryColumns())
        cells.push_back(column.value(row));
    return cells;
}
