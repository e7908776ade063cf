// The summary table of a run: one row per input in the order given, as CSV that a spreadsheet
// opened by double-click reads right (UTF-8 with a byte-order mark, quoting as RFC 4180, CR LF).
#pragma once

#include "ResultLines.h"
#include "ResultRecord.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <array>
#include <optional>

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
    QString status;                         // empty when everything was written
};

// The least-squares slope of the solutions over the interval numbers 1 to 8.
double solutionsSlope(const std::array<long long, IntervalCount> &solutions);

// The file's start: the byte-order mark and the header line.
QByteArray summaryHead(QChar separator);
// One row's line, CR LF included. Numbers with a fraction take `decimal`.
QByteArray summaryLine(const SummaryRow &row, QChar separator, QChar decimal);
