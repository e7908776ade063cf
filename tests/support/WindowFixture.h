// Both windows of a run as the program creates them, with dialogs that the test answers, and the
// steps by which a user reaches a shown result.
#pragma once

#include "AnsweringDialogs.h"
#include "Startup.h"
#include "WindowParts.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// `Dialogs` answers in the user's place: AnsweringDialogs, or a kind of it that shows some of
// the system's dialogs.
template <class Dialogs = AnsweringDialogs>
struct BasicWindowFixture {
    BasicWindowFixture() = default;
    // With the folders given instead of this run's.
    explicit BasicWindowFixture(ViewerFolders folders)
        : windows{dialogs, std::move(folders)}
    {
    }

    Dialogs dialogs;
    ViewerWindows windows{dialogs};
    MainWindow &mainWindow = windows.mainWindow;
    AboutWindow &about = windows.about;

    // The About window shown and confirmed with OK, which makes "Data" available.
    void confirmAbout()
    {
        mainWindow.runWindowCommand(WindowCommand::About);
        okButtonOf(about)->click();
    }
    // "Data", its dialog answered with `path` (an empty one cancels).
    void open(const QString &path)
    {
        dialogs.openAnswers.push_back(path);
        mainWindow.action(MainCommand::Data)->trigger();
    }
    // About confirmed, then `path` opened; the result must show.
    void load(const QString &path)
    {
        confirmAbout();
        open(path);
        if (!dialogs.failures.empty())
            qFatal("%s", qPrintable(dialogs.failures.front().text));
    }

    // Shown maximised, `path` loaded through "Data" and the chart painted once, so that its
    // layout is known. Why the result is not shown; empty when it is.
    QString showLoaded(const QString &path)
    {
        mainWindow.showMaximized();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            return QStringLiteral("the main window was never shown");
        confirmAbout();
        open(path);
        if (!dialogs.failures.empty())
            return dialogs.failures.front().text;
        if (!QTest::qWaitFor([this] { return !chartOf(mainWindow)->plotRect().isEmpty(); }))
            return QStringLiteral("the chart was never painted");
        return {};
    }
};

using WindowFixture = BasicWindowFixture<>;
