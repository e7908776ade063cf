// The summary table of a run: one row per input in the order given, as CSV that a spreadsheet
// opened by double-click reads right (UTF-8 with a byte-order mark, quoting as RFC 4180, CR LF).
#pragma once

#include "ResultRecord.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <vector>

inline constexpr int IntervalCount = 8;

// The numbers of one result as the file gives them.
struct ResultFigures {
    QString subjectLine;
    QString exportStem;
    double mean = 0;
    double standardDeviation = 0;
    std::array<long long, IntervalCount> solutions{};
    std::array<long long, IntervalCount> errors{};
};

ResultFigures figuresOf(const ResultRecord &record);

struct SummaryRow {
    QString source;                         // the input as it was found
    std::optional<ResultFigures> figures;   // none for a file that could not be read
    QString status;                         // empty when everything was written
};

// The least-squares slope of the solutions over the interval numbers 1 to 8.
double solutionsSlope(const std::array<long long, IntervalCount> &solutions);

// The whole file: the header and the rows. Numbers with a fraction take `decimal`.
QByteArray summaryCsv(const std::vector<SummaryRow> &rows, QChar separator, QChar decimal);
