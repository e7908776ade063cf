// The viewer as a screen reader meets it, for a test that reads it through the system's
// accessibility bus: both windows, a sample result loaded through "Data", the main window active
// and its chart focused. It says "ready" on its output when it is so, and then presses a key on
// the chart for each key name that arrives on its input (Left, Right, Home, End), answering
// "pressed" after each; it ends with its input.
#include "KeysFromInput.h"
#include "ResultFiles.h"
#include "WindowFixture.h"
#include "ChartAccessibleFactory.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    installChartAccessibleFactory();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAMPLE\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    const QString sample = QString::fromLocal8Bit(argv[1]);
    const QString path = writeResultFile(dir, sample + QStringLiteral(".krp"), sampleLines(sample));

    WindowFixture windows;
    if (const QString failure = windows.showLoaded(path); !failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    windows.mainWindow.activateWindow();
    ResultChart &chart = *chartOf(windows.mainWindow);
    chart.setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return chart.hasFocus(); })) {
        std::fprintf(stderr, "the chart never got the focus\n");
        return 1;
    }
    return pressKeysFromInput(application, windows.mainWindow.windowHandle());
}
