// One run of the companion over its input files: several files at once, the outputs and the
// summary the same whatever their number, since names are given out in the inputs' order.
#pragma once

#include "Console.h"
#include "ExportOptions.h"
#include "SummaryTable.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>

struct RunResult {
    QByteArray summary;             // the whole table: a row for each file worked on, in input order
    int rows = 0;
    int failed = 0;                 // files with a failure, or with an output kept back
    bool stopped = false;           // `stop` came before every file was taken
};

// Works on `files` with options.jobs threads. Once `stop` is set no further file is taken; the
// files already taken are finished, each output whole or not at all. Messages and progress go to
// `console`. Needs a QGuiApplication.
RunResult runExport(const ExportOptions &options, const QStringList &files, char decimalSeparator,
                    const std::atomic<bool> &stop, Console &console);
