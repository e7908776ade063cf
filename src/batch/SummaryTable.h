// The summary table of a run: one row per input in the order given, its columns and the cell of
// each, whatever form the table is written in (SummaryCsv, SummaryXlsx).
#pragma once

#include "ResultLines.h"
#include "ResultRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

inline constexpr int IntervalCount = 8;

// The numbers of one result as the file gives them.
struct ResultFigures {
    QString subjectLine;
    QString exportStem;
    QString mean;                // as written, with "." for its decimal separator
    QString standardDeviation;   // likewise
    std::array<long long, IntervalCount> solutions{};
    std::array<long long, IntervalCount> errors{};
};

// The figures of a record interpreted from `lines`, whose numbers were read with `decimalSeparator`.
ResultFigures figuresOf(const ResultRecord &record, const ResultLines &lines, char decimalSeparator);

struct SummaryRow {
    QString source;                         // the input as it was found
    std::optional<ResultFigures> figures;   // none for a file that could not be read
    QString status;                         // what went wrong; empty when everything was written
    QString note;                           // what else the user should know (a name given instead)
};

// The least-squares slope of the solutions over the interval numbers 1 to 8.
double solutionsSlope(const std::array<long long, IntervalCount> &solutions);

// The slope as the table gives it, with "." for its decimal separator: four decimals, trailing
// zeros dropped, but never exactly three, so that no import that takes "," or "." for a thousands
// separator can read "0,405" as 405 (a thousands group has three digits).
QString slopeText(double slope);

// One cell of the table.
struct SummaryCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;        // for a number, as the table writes it, with "." as its decimal separator
    double number = 0;   // for a number, its value
};

// The column headings, in order.
QStringList summaryColumnNames();
// The row's cells, one per column.
std::vector<SummaryCell> summaryCells(const SummaryRow &row);
