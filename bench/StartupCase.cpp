/*
 * Runs one start-up case per process, chosen by name, and prints the seconds from just before its
 * window is built until that window has painted. The names map from the enum in one function, and
 * the runner compares its argument with them, so both sides share one spelling. The exit status is
 * 0 on success, 1 when a paint or the load fails, and 2 for an unknown name.
 */
#include "StartupCase.h"

#include "AnsweringDialogs.h"
#include "PaintCounter.h"
#include "SampleData.h"
#include "Startup.h"
#include "TallyscopeApplication.h"
#include "WindowMetrics.h"
#include "WindowParts.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

namespace {

void printSeconds(const QElapsedTimer &timer)
{
    // Nanoseconds to seconds: 153,000,000 prints as 0.153000.
    std::printf("%.6f\n", double(timer.nsecsElapsed()) / 1e9);
    // At once: the parent takes the moment this line comes as the end of the start-up.
    std::fflush(stdout);
}

} // namespace

const char *startupCaseName(StartupCase which)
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

int runStartupCase(const std::string &name, int argc, char **argv)
{
    // Declared first and so destroyed last, after the application and the windows that are given
    // it.
    AnsweringDialogs dialogs;
    TallyscopeApplication app(argc, argv, dialogs);
    QElapsedTimer timer;
    if (name == startupCaseName(StartupCase::BareWindow)) {
        timer.start();
        QMainWindow window;
        if (!showUntilPainted(window))
            return 1;
        printSeconds(timer);
        return 0;
    }
    if (name == startupCaseName(StartupCase::FairWindow)) {
        // What any window with the viewer's menu bar and text area pays: the same application
        // set-up, the two menu-bar entries and a text area, in the same fonts.
        prepareApplication(app);
        timer.start();
        QMainWindow window;
        window.setFont(windowFont());
        window.menuBar()->addAction(QStringLiteral("&Data"));
        window.menuBar()->addMenu(QStringLiteral("&Save"))->addAction(QStringLiteral("&Analysis"));
        auto *text = new QPlainTextEdit(&window);
        text->setFont(analysisFont());
        window.setCentralWidget(text);
        if (!showUntilPainted(window))
            return 1;
        printSeconds(timer);
        return 0;
    }

    // As the program starts.
    prepareApplication(app);
    // Started after the application's set-up, so the printed figure leaves that out.
    timer.start();
    ViewerWindows windows(dialogs);
    MainWindow &mainWindow = windows.mainWindow;
    if (!showUntilPainted(mainWindow))
        return 1;
    // Printed before the sample is loaded, so the loaded case's figure doesn't include the load.
    printSeconds(timer);
    if (name == startupCaseName(StartupCase::MainWindow))
        return 0;
    if (name != startupCaseName(StartupCase::MainWindowLoaded))
        return 2;

    // Created after the first paint, so that only paints from here on can end the wait below.
    PaintCounter chartPaints(*chartOf(mainWindow));
    dialogs.openAnswers.push_back(sampleDataPath(QStringLiteral("typical")));
    mainWindow.open();
    // Checked before waiting, so a failed load reports its message at once instead of running into
    // the timeout.
    if (!dialogs.failures.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(dialogs.failures.front().text));
        return 1;
    }
    return QTest::qWaitFor([&] { return chartPaints.count > 0; }) ? 0 : 1;
}
