// The start-up benchmark's plain windows, in a program that links Qt Widgets alone, as any
// program with such a window would: `startup_plain bare` shows a bare QMainWindow, `startup_plain
// fair` one with a menu bar and a text area in the viewer's fonts; each prints the seconds from
// creating its window to the end of its first paint.
#include "PaintCounter.h"
#include "StartupCase.h"
#include "WindowMetrics.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTranslator>

#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const bool fair = std::strcmp(argv[1], startupCaseName(StartupCase::FairWindow)) == 0;
    if (!fair && std::strcmp(argv[1], startupCaseName(StartupCase::BareWindow)) != 0)
        return 2;
    QApplication app(argc, argv);
    QElapsedTimer timer;
    if (fair) {
        // What any Russian program of the toolkit does before its window: its name, and the
        // toolkit's own texts in Russian.
        QApplication::setApplicationName(QStringLiteral("fair"));
        QTranslator toolkitTexts;
        if (toolkitTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&toolkitTexts);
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
        printFirstPaint(timer);
        return 0;
    }
    timer.start();
    QMainWindow window;
    if (!showUntilPainted(window))
        return 1;
    printFirstPaint(timer);
    return 0;
}
