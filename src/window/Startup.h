// How the program starts: the application set up as the program has it, and its two windows.
// The program and the start-up benchmark start the same way through these.
#pragma once

#include "AboutBox.h"
#include "MainWindow.h"

class QApplication;

// Names the application for the desktop, gives it the program's icon and style, and lets the
// toolkit speak Russian, as every text of the program does.
void prepareApplication(QApplication &application);

// The main window and the About window of a run, the About window made hidden; its OK makes
// "Data" available on the main window.
struct ViewerWindows {
    // `dialogs` must outlive the windows.
    explicit ViewerWindows(UserDialogs &dialogs);

    TForm1 form;
    TAboutBox about;
};
