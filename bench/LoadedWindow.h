// The viewer's main window, shown maximised, with one result file loaded through its "Data"
// command and the chart painted once, so that its layout is known.
#pragma once

#include "AnsweringDialogs.h"
#include "KLan.h"

class LoadedWindow {
public:
    // Needs a QApplication.
    explicit LoadedWindow(const QString &resultFile);

    // Why the result is not shown; empty when it is.
    QString failure() const;
    ResultChart &chart() { return *form_.Chart5sec; }

private:
    AnsweringDialogs dialogs_;
    TForm1 form_;
    bool painted_ = false;
};
