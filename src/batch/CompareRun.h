// The companion's comparison: the report of two to seven result files, written without a window,
// the same document the viewer's comparison saves as PDF.
#pragma once

#include "Console.h"
#include "ExportOptions.h"

// Reads options.paths as the viewer's "Compare" reads them and writes the comparison report of
// those that can be shown to options.comparePath through the safe save; a file that exists stays
// as it is without options.overwrite, and an input is never written over. Every file that cannot
// be shown, and an output not written, is told on `console`. True when every file was compared
// and the report written. Needs a QGuiApplication.
bool runCompare(const ExportOptions &options, char decimalSeparator, Console &console);
