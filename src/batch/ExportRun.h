// One run of the companion over its input files: several files at once, the outputs and the
// summary the same whatever their number, since names are given out in the inputs' order.
#pragma once

#include "Console.h"
#include "ExportOptions.h"
#include "InputList.h"
#include "SummaryWriter.h"

#include <atomic>

// The exit status of a run that Ctrl+C ended.
inline constexpr int InterruptedStatus = 130;

struct RunResult {
    int rows = 0;                   // given to the table: one for each file worked on, in input order
    int failed = 0;                 // files with a failure, or with an output kept back
    bool stopped = false;           // a stop came before every file was taken
};

// Works on `files` with options.jobs workers, which read the files and make their outputs, and as
// many writers, which save them, admitting a file only while the memory of the files under way
// stays within a budget, and gives `table` their rows in input order as they become
// ready; the caller commits it. Messages and progress go to `console`. Needs a QGuiApplication.
//
// `interrupts` counts the stops asked for. After the first no further file is taken and the files
// under way are finished, each output whole or not at all. The second ends the process at once
// with InterruptedStatus: it waits only for the outputs being saved at that moment, commits the
// table with the rows done and leaves no partial file under an output's name.
RunResult runExport(const ExportOptions &options, const InputList &files, char decimalSeparator,
                    SummaryWriter &table, const std::atomic<int> &interrupts, Console &console);
