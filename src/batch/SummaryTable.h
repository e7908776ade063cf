// The summary table of a run: one row per input in the order given, its columns and the cell of
// each, whatever form the table is written in (SummaryCsv, SummaryXlsx).
#pragma once

#include "ResultFigures.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct SummaryRow {
    QString source;                         // the input as it was found
    std::optional<ResultFigures> figures;   // none for a file that could not be read
    QString status;                         // what went wrong; empty when everything was written
    QString note;                           // what else the user should know (a name given instead)
};

// The heading of the status column: what went wrong with the row's file.
inline const QString SummaryStatusTitle = QStringLiteral("Состояние");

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
