// One run of the companion over its input files: several files at once, the outputs and the
// summary the same whatever their number, since names are given out in the inputs' order.
#pragma once

#include "Console.h"
#include "ExportOptions.h"
#include "SafeSave.h"
#include "SummaryTable.h"

#include <QStringList>

#include <atomic>
#include <optional>

// The exit status of a run that Ctrl+C ended.
inline constexpr int InterruptedStatus = 130;

struct RunResult {
    int rows = 0;                   // files worked on, the first ones in input order; each has its row
    int failed = 0;                 // files with a failure, or with an output kept back
    bool stopped = false;           // a stop came before every file was taken
    std::optional<SaveError> summaryFailure;   // the first row that could not be written, if any
};

// Works on `files` with options.jobs threads, admitting a file only while the memory of the files
// under way stays within a budget. The summary's rows go to `summary` (opened, its head written)
// in input order as they become ready; the caller commits it. Messages and progress go to
// `console`. Needs a QGuiApplication.
//
// `interrupts` counts the stops asked for. After the first no further file is taken and the files
// under way are finished, each output whole or not at all. The second ends the process at once
// with InterruptedStatus: it waits only for the outputs being saved at that moment, commits the
// summary with the rows done and leaves no partial file under an output's name.
RunResult runExport(const ExportOptions &options, const QStringList &files, char decimalSeparator,
                    const std::atomic<int> &interrupts, Console &console, SafeSaveStream &summary);
