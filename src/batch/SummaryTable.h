// The summary table of a run: one row per input in the order given, as CSV that a spreadsheet
// opened by double-click reads right (UTF-8 with a byte-order mark, quoting as RFC 4180, CR LF).
#pragma once

#include "ResultFigures.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

struct SummaryRow {
    QString source;                         // the input as it was found
    std::optional<ResultFigures> figures;   // none for a file that could not be read
    QString status;                         // empty when everything was written
};

// The file's start: the byte-order mark and the header line.
QByteArray summaryHead(QChar separator);
// One row's line, CR LF included. Numbers with a fraction take `decimal`.
QByteArray summaryLine(const SummaryRow &row, QChar separator, QChar decimal);
