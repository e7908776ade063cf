// Where an export is proposed: the name made of an export stem in "Results", or where the user
// says when that folder is missing.
#pragma once

#include "UserDialogs.h"

#include <QString>

// The proposed full path of an export of `exportStem` + `suffix`: the stem made safe and short
// enough for a file name, in `resultsFolder`. Where that folder is missing, the user is asked,
// in a dialog titled `title`, whether to create it, and told where the name would have gone;
// otherwise, or when it cannot be created, the name goes into the nearest folder above it that
// exists.
QString proposedExportPath(UserDialogs &dialogs, QWidget *parent, const QString &title, const QString &resultsFolder,
                           const QString &exportStem, const QString &suffix);
