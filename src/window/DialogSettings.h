// What the main window's two file dialogs are shown with; both can always be resized. The window
// keeps one of each for the whole run, so settings a command does not set carry over from its
// last use.
#pragma once

#include <QString>

struct OpenDialogSettings {
    QString title;
    QString fileName;        // what the name box shows at first
    QString initialFolder;
};

struct SaveDialogSettings {
    QString title;
    QString fileName;        // the proposed full path
    QString initialFolder;
    QString filter;          // in QFileDialog's form, e.g. "GIF Files (*.gif) (*.GIF)"; empty for none
    bool confirmOverwrite = true;   // ask before an existing file is replaced
};
