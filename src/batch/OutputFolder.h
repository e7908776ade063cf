// The folders a run writes into, checked before any work starts.
#pragma once

#include <QString>

#include <optional>

// Creates the folder when it is missing and proves that a file can be written in it (the file is
// removed again). Why it cannot be used, or nothing when it can.
std::optional<QString> outputFolderProblem(const QString &folder);
