// Which of the summary's forms a run writes: the CSV table or the workbook, as its options say.
// Apart from the writers' interface, so that the interface knows none of its forms.
#pragma once

#include "ExportOptions.h"
#include "SummaryWriter.h"

#include <memory>

// The writer for options.summaryPath in options.summaryFormat; without options.overwrite it never
// replaces a file, even one that came to stand there during the run.
std::unique_ptr<SummaryWriter> summaryWriterFor(const ExportOptions &options);
