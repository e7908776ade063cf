// Where the rows of the summary table go, whatever its form: they come in input order, and the
// table is written at the end, whole or not at all.
#pragma once

#include "ExportOptions.h"
#include "SafeSave.h"
#include "SummaryTable.h"

#include <memory>
#include <optional>

class SummaryWriter {
public:
    virtual ~SummaryWriter() = default;
    // The next row, after every earlier one.
    virtual void add(const SummaryRow &row) = 0;
    // Writes the table of the rows added through the safe save; nothing is written on failure.
    virtual std::optional<SaveError> commit() = 0;
};

// The writer for options.summaryPath in options.summaryFormat; `rows` is how many rows at most
// will come.
std::unique_ptr<SummaryWriter> summaryWriterFor(const ExportOptions &options, qsizetype rows);
