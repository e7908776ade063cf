// The summary table as CSV that a spreadsheet opened by double-click reads right: UTF-8 with a
// byte-order mark, quoting as RFC 4180, CR LF. A text cell that a spreadsheet would take for a
// formula is made inert.
#pragma once

#include "SummaryWriter.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// The file's start: the byte-order mark and the header line.
QByteArray summaryHead(QChar separator);
// One row's line, CR LF included. Numbers with a fraction take `decimal`.
QByteArray summaryLine(const SummaryRow &row, QChar separator, QChar decimal);

class CsvSummary : public SummaryWriter {
public:
    // `rows`: how many rows at most will come, so that room for them is taken once.
    CsvSummary(const QString &path, QChar separator, QChar decimal, qsizetype rows);
    void add(const SummaryRow &row) override;
    std::optional<SaveError> commit() override;

private:
    QString path_;
    QChar separator_;
    QChar decimal_;
    qsizetype rows_;
    QByteArray table_;
    bool reserved_ = false;
};
