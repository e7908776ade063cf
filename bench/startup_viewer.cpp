// The start-up benchmark's viewer cases, as the program starts: `startup_viewer main` shows the
// main window and prints the seconds from creating it to the end of its first paint;
// `startup_viewer loaded` then loads the typical sample and waits for the chart's paint.
#include "AnsweringDialogs.h"
#include "PaintCounter.h"
#include "SampleData.h"
#include "Startup.h"
#include "StartupCase.h"
#include "TallyscopeApplication.h"
#include "WindowParts.h"

#include <QTest>

#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const bool loaded = std::strcmp(argv[1], startupCaseName(StartupCase::MainWindowLoaded)) == 0;
    if (!loaded && std::strcmp(argv[1], startupCaseName(StartupCase::MainWindow)) != 0)
        return 2;
    AnsweringDialogs dialogs;
    TallyscopeApplication app(argc, argv, dialogs);
    prepareApplication(app);
    QElapsedTimer timer;
    timer.start();
    ViewerWindows windows(dialogs);
    MainWindow &mainWindow = windows.mainWindow;
    if (!showUntilPainted(mainWindow))
        return 1;
    printFirstPaint(timer);
    if (!loaded)
        return 0;

    PaintCounter chartPaints(*chartOf(mainWindow));
    dialogs.openAnswers.push_back(sampleDataPath(QStringLiteral("typical")));
    mainWindow.open();
    if (!dialogs.failures.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(dialogs.failures.front().text));
        return 1;
    }
    return QTest::qWaitFor([&] { return chartPaints.count > 0; }) ? 0 : 1;
}
