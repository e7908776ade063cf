// Where an export is proposed: the name made of an export stem in "Results", or where the user
// says when that folder is missing; and the save dialog every export opens with it.
#pragma once

#include "DialogSettings.h"
#include "UserDialogs.h"

#include <QString>

#include <optional>

// The proposed full path of an export of `exportStem` + `suffix`: the stem made safe and short
// enough for a file name, in `resultsFolder`. Where that folder is missing, the user is asked,
// in a dialog titled `title`, whether to create it, and told where the name would have gone;
// otherwise, or when it cannot be created, the name goes into the nearest folder above it that
// exists.
QString proposedExportPath(UserDialogs &dialogs, QWidget *parent, const QString &title, const QString &resultsFolder,
                           const QString &exportStem, const QString &suffix);

// The same path where no one is asked: in `resultsFolder`, or where that folder is missing, in the
// nearest folder above it that exists.
QString exportPathUnasked(const QString &resultsFolder, const QString &exportStem, const QString &suffix);

// The save dialog of an export with `settings`, titled `dialogTitle`, proposing `proposedPath`;
// where `startInFolder`, it starts in that path's folder, otherwise in the one it was left in.
// The chosen path; nothing when the user cancels.
std::optional<QString> askExportPath(UserDialogs &dialogs, QWidget *parent, SaveDialogSettings &settings,
                                     const QString &dialogTitle, const QString &proposedPath, bool startInFolder);

// The path a picture chosen as `chosen` in a save dialog is written to: with ".gif" appended where
// it lacks it. Where that names an existing file the dialog never showed, only with the user's
// word, asked in a dialog titled `title`; nothing when the user declines.
std::optional<QString> gifPathFor(UserDialogs &dialogs, QWidget *parent, const QString &title, const QString &chosen);
