// The report's fields for the run: what the user last gave, asked for again (filled in) before
// every report and print, and kept across runs only where the user chose «Запомнить», in the one
// settings file the viewer writes on its own.
#pragma once

#include "ReportFields.h"
#include "UserDialogs.h"

#include <QString>

class QWidget;

// The settings file: Tallyscope/tallyscope.ini in the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config; on Windows the local application data folder).
QString reportSettingsPath();

class ReportFieldsKeeper {
public:
    // Starts from the fields remembered in the settings file, if there are any.
    ReportFieldsKeeper();

    const ReportFields &fields() const { return fields_; }

    // Asks `dialogs` for the fields, starting from the kept ones: false when the user cancels,
    // with nothing changed. With «Запомнить» the answer is written to the settings file, without
    // it a file written before is removed; a file that cannot be written or removed is told, and
    // the fields are kept for the run all the same.
    bool ask(UserDialogs &dialogs, QWidget *parent);

private:
    ReportFields fields_;
    bool remembered_ = false;
};
