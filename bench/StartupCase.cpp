#include "StartupCase.h"

#include "About.h"
#include "AnsweringDialogs.h"
#include "ChartFixture.h"
#include "KLan.h"
#include "TallyscopeStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include <cstdio>

namespace {

// Shows the window and waits for its first paint to end: the whole repaint, children included,
// is handled within the one round of events in which the window's paint event comes.
bool showUntilPainted(QWidget &window)
{
    PaintCounter paints(window);
    window.showMaximized();
    return QTest::qWaitFor([&] { return paints.count > 0; });
}

void printSeconds(const QElapsedTimer &timer)
{
    std::printf("%.6f\n", double(timer.nsecsElapsed()) / 1e9);
}

} // namespace

const char *startupCaseName(StartupCase which)
{
    switch (which) {
    case StartupCase::BareWindow:
        return "bare";
    case StartupCase::MainWindow:
        return "main";
    case StartupCase::MainWindowLoaded:
        return "loaded";
    }
    return "";
}

int runStartupCase(const std::string &name, int argc, char **argv)
{
    QApplication app(argc, argv);
    QElapsedTimer timer;
    if (name == startupCaseName(StartupCase::BareWindow)) {
        timer.start();
        QMainWindow window;
        if (!showUntilPainted(window))
            return 1;
        printSeconds(timer);
        return 0;
    }

    // As the program starts: its style, the main window, and the About window made hidden.
    QApplication::setStyle(new TallyscopeStyle);
    AnsweringDialogs dialogs(QStringLiteral(TALLYSCOPE_DATA "/typical.krp"));
    timer.start();
    TForm1 form(dialogs);
    TAboutBox aboutBox;
    if (!showUntilPainted(form))
        return 1;
    printSeconds(timer);
    if (name == startupCaseName(StartupCase::MainWindow))
        return 0;
    if (name != startupCaseName(StartupCase::MainWindowLoaded))
        return 2;

    PaintCounter chartPaints(*form.Chart5sec);
    form.mmOpenClick();
    if (!dialogs.failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(dialogs.failure()));
        return 1;
    }
    return QTest::qWaitFor([&] { return chartPaints.count > 0; }) ? 0 : 1;
}
