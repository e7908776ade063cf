// The result files a run works on, from the paths given on the command line.
#pragma once

#include "InputList.h"

#include <QString>
#include <QStringList>

#include <functional>

// What a run writes, which it never takes for an input: its output folder, where a folder given
// holds it, the files in it named as outputs, and the summary (where a folder given holds it and
// it is named as a table, .csv or .xlsx).
struct RunTargets {
    QString outputFolder;
    QString summary;
};

struct InputFiles {
    InputList files;
    QStringList missing;        // paths given that name nothing
    QStringList emptyFolders;   // folders given that hold no file to take
};

// Each path in the order given: a folder stands for its files by name (with those of its
// subfolders, folder by folder, when `recursive`), anything else for itself. Hidden files are
// taken like any others; what `targets` names is left out.
InputFiles inputFilesOf(const QStringList &paths, bool recursive, const RunTargets &targets);

// The files of `folder` and its subfolders, as inputFilesOf takes them (recursive, nothing to
// leave out), but in the order the folders give them rather than by name: handed to `take` about
// `part` at a time as they are found, so that a reader may begin before a large folder is listed.
// `take` says whether to go on. Gives back the folders looked at: `folder` and every subfolder.
QStringList listFolderFiles(const QString &folder, qsizetype part, const std::function<bool(QStringList)> &take);

// The path with links resolved where it exists, otherwise made absolute and clean, so that two
// spellings of one place compare equal.
QString resolvedPath(const QString &path);
