// Where a run's summary table may go, checked before any work starts: a table written over a
// result file, over an output of the same run or over a device would destroy what the user has.
#pragma once

#include "ExportOptions.h"
#include "InputList.h"

#include <QString>

#include <optional>

// Why the summary may not be written at options.summaryPath, or nothing when it may: the path is
// one of `inputs`, is where this run writes a result's output, stands for something other than a
// regular file, is a result file, or holds a file already and options.overwrite is not set.
std::optional<QString> summaryTargetProblem(const ExportOptions &options, const InputList &inputs);
