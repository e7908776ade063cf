// Where the rows of the summary table go, whatever its form: they come in input order, and the
// table replaces its target when committed, whole or not at all.
#pragma once

#include "SafeSave.h"
#include "SummaryTable.h"

#include <optional>

class SummaryWriter {
public:
    virtual ~SummaryWriter() = default;
    // Before the first row, so that a table that cannot be written stops the run before any work.
    virtual std::optional<SaveError> open() { return std::nullopt; }
    // The next row, after every earlier one.
    virtual void add(const SummaryRow &row) = 0;
    // Writes the table of the rows added through the safe save; nothing is written on failure.
    virtual std::optional<SaveError> commit() = 0;
};
