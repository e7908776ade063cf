// The folders a run writes into, checked before any work starts.
#pragma once

#include <QString>

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class FolderLock;

// Creates the folder when it is missing and proves that a file can be written in it (the file is
// removed again). Why it cannot be used, or nothing when it can.
std::optional<QString> outputFolderProblem(const QString &folder);

// Whether a file of this name is a temporary file of a save or of the workbook, which a killed run
// may leave where the file system gives temporary files no unnamed form.
bool isLeftTemporaryName(QStringView name);

// The folders a run writes into, held for its whole time so that no second run writes there at
// once; the system frees them when the process ends, however it ends.
class HeldFolders {
public:
    HeldFolders();
    ~HeldFolders();

    // Takes each of `folders`, which exist, once however it is spelled, and removes the temporary
    // files of a run that was killed there. Why one cannot be taken (another run holds it), or
    // nothing when all are held.
    std::optional<QString> hold(const QStringList &folders);

private:
    std::vector<std::unique_ptr<FolderLock>> locks_;
};
