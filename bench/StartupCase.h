// The cases of the start-up benchmark, each run as a whole process of its own: the viewer's cases
// by startup_viewer, which links what the viewer links, and the plain windows by startup_plain,
// which links Qt Widgets alone, as any program with such a window would.
#pragma once

#include <QElapsedTimer>

#include <cstdio>

// A bare QMainWindow; a fair one: bare, with a menu bar and a text area in the viewer's fonts; the
// viewer's main window; and the main window with the typical sample loaded.
enum class StartupCase { BareWindow, FairWindow, MainWindow, MainWindowLoaded };

inline const char *startupCaseName(StartupCase which)
{
    switch (which) {
    case StartupCase::BareWindow:
        return "bare";
    case StartupCase::FairWindow:
        return "fair";
    case StartupCase::MainWindow:
        return "main";
    case StartupCase::MainWindowLoaded:
        return "loaded";
    }
    return "";
}

// The program, beside the benchmark, that runs the case.
inline const char *startupCaseProgram(StartupCase which)
{
    return which == StartupCase::MainWindow || which == StartupCase::MainWindowLoaded ? "startup_viewer" : "startup_plain";
}

// The child's mark of its first paint: the seconds since `timer` started, as one line.
inline void printFirstPaint(const QElapsedTimer &timer)
{
    std::printf("%.6f\n", double(timer.nsecsElapsed()) / 1e9);
    // At once: the parent takes the moment this line comes as the end of the start-up.
    std::fflush(stdout);
}
