// The result files a run works on, from the paths given on the command line.
#pragma once

#include <QStringList>

// Each path in the order given: a folder stands for its files by name (with those of its
// subfolders, folder by folder, when `recursive`), anything else for itself, so that a missing
// file is reported when it is read. Hidden files are taken like any others.
QStringList inputFilesOf(const QStringList &paths, bool recursive);
