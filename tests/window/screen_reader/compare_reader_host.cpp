// The comparison window as a screen reader meets it, for a test that reads it through the
// system's accessibility bus: the main window shown, "Compare" chosen for the samples named on
// the command line, the comparison window active and its chart focused. It says "ready" on its
// output when it is so, and then presses a key in the comparison window for each key name that
// arrives on its input, answering "pressed" after each; it ends with its input.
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SAMPLE SAMPLE...\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString sample = QString::fromLocal8Bit(argv[i]);
        files += writeResultFile(dir, sample + QStringLiteral(".krp"), sampleLines(sample));
    }

    WindowFixture windows;
    windows.mainWindow.show();
    windows.confirmAbout();
    windows.dialogs.openManyAnswers.push_back(files);
    windows.mainWindow.action(MainCommand::Compare)->trigger();
    CompareWindow *compare = windows.mainWindow.compareWindow();
    if (!compare || !windows.dialogs.failures.empty()) {
        std::fprintf(stderr, "the samples were not compared\n");
        return 1;
    }
    if (!QTest::qWaitForWindowExposed(compare)) {
        std::fprintf(stderr, "the comparison window was never shown\n");
        return 1;
    }
    compare->activateWindow();
    chartOf(*compare)->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return chartOf(*compare)->hasFocus(); })) {
        std::fprintf(stderr, "the comparison chart never got the focus\n");
        return 1;
    }
    return pressKeysFromInput(application, compare->windowHandle());
}
