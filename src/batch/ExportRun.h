// One run of the companion over its input files: several files at once, the outputs and the
// summary the same whatever their number, since names are given out in the inputs' order.
#pragma once

#include "Console.h"
#include "ExportOptions.h"
#include "SummaryWriter.h"

#include <QStringList>

#include <atomic>

struct RunResult {
    int rows = 0;                   // given to the table: one for each file worked on, in input order
    int failed = 0;                 // files with a failure, or with an output kept back
    bool stopped = false;           // `stop` came before every file was taken
};

// Works on `files` with options.jobs threads, giving `table` their rows in input order. Once
// `stop` is set no further file is taken; the files already taken are finished, each output whole
// or not at all. Messages and progress go to `console`. Needs a QGuiApplication.
RunResult runExport(const ExportOptions &options, const QStringList &files, char decimalSeparator,
                    SummaryWriter &table, const std::atomic<bool> &stop, Console &console);
