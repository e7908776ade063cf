// The summary table as CSV that a spreadsheet opened by double-click reads right: UTF-8 with a
// byte-order mark, quoting as RFC 4180, CR LF. A text cell that a spreadsheet would take for a
// formula is made inert.
#pragma once

#include "SummaryWriter.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

// The file's start: the byte-order mark and the header line.
QByteArray summaryHead(QChar separator);
// One row's line, CR LF included. Numbers with a fraction take `decimal`.
QByteArray summaryLine(const SummaryRow &row, QChar separator, QChar decimal);

// Written out row by row as the rows come, through the safe save: the table replaces the target
// only when committed, and its memory does not grow with the study.
class CsvSummary : public SummaryWriter {
public:
    CsvSummary(const QString &path, QChar separator, QChar decimal, ExistingFile existing);
    std::optional<SaveError> open() override;
    void add(const SummaryRow &row) override;
    std::optional<SaveError> commit() override;

private:
    SafeSaveStream file_;
    QChar separator_;
    QChar decimal_;
    std::optional<SaveError> failure_;   // the first write that failed
};
