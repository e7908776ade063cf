// How the program starts: the application set up as the program has it, and its two windows.
// The program and the start-up benchmark start the same way through these.
#pragma once

#include "AboutWindow.h"
#include "MainWindow.h"

#include <QStringList>

class QApplication;

// Names the application for the desktop, gives it the program's icon and style, and lets the
// toolkit speak Russian, as every text of the program does.
void prepareApplication(QApplication &application);

// The folders of this run: beside the program file, or in the user's documents folder.
ViewerFolders runFolders();

// The main window and the About window of a run, the About window made hidden; its OK makes
// "Data" available on the main window.
struct ViewerWindows {
    // `dialogs` must outlive the windows.
    explicit ViewerWindows(UserDialogs &dialogs, ViewerFolders folders = runFolders());

    // The main window shown maximised. With a result file asked for from outside (empty for none),
    // the About window is shown over it, and its OK shows the file as "Data" would.
    void showAtStart(const QString &file);

    MainWindow mainWindow;
    AboutWindow about;
};

// The program's command line after the toolkit has taken its own options: at most one result
// file and no option. The file, made absolute (empty for none), or what is wrong with the line.
struct StartArguments {
    QString file;
    QString error;
};
StartArguments startArguments(const QStringList &arguments);
// The arguments of main() once the toolkit has taken its own: on Unix each one's bytes as they
// are, a file's name in any encoding (LocalFileNames.h), which QCoreApplication::arguments() reads
// as UTF-8 only; on Windows the wide command line that QCoreApplication::arguments() reads.
QStringList programArguments(int argc, char **argv);
