// The companion's run once its command line is parsed and its application made: what it checks
// before any work, the summary opened first and committed last, the run over the files (or the
// comparison instead) and the exit status that tells how it went.
#pragma once

#include "Console.h"
#include "ExportOptions.h"

#include <atomic>
#include <functional>

// The companion's exit statuses.
enum CompanionStatus {
    AllWritten = 0,
    SomeNotWritten = 1,   // an input failed or was kept back, a folder held no files, the summary failed
    BadUsage = 2,         // a wrong command line, a missing path, a summary refused, a folder not writable
};

// Runs the companion as `options` ask, messages on `console`, and gives its exit status
// (CompanionStatus, or InterruptedStatus after Ctrl+C). Every check that can stop the run comes
// before any work; `armInterrupts` is called once they passed, before the summary's file is made,
// so that from there on Ctrl+C counts in `interrupts` instead of ending the process. Needs a
// QGuiApplication.
int runCompanion(const ExportOptions &options, char decimalSeparator, const std::atomic<int> &interrupts,
                 const std::function<void()> &armInterrupts, Console &console);
