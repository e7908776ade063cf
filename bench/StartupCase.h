// The cases of the start-up benchmark, each run in a child process of its own.
#pragma once

#include <string>

// A bare QMainWindow; a fair one: bare, with a menu bar and a text area in the viewer's fonts; the
// viewer's main window; and the main window with the typical sample loaded.
enum class StartupCase { BareWindow, FairWindow, MainWindow, MainWindowLoaded };

const char *startupCaseName(StartupCase which);

// The child's work for the case named `name`: creates and shows the case's window, prints the
// seconds from creating it to the end of its first paint, and for MainWindowLoaded then loads
// the typical sample and waits for the chart's paint. Returns the process's exit status.
int runStartupCase(const std::string &name, int argc, char **argv);
