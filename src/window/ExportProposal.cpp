#include "ExportProposal.h"

#include "ExportNames.h"
#include "Messages.h"
#include "ResultFileReading.h"
#include "ResultFolders.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace {

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

QString proposedExportPath(UserDialogs &dialogs, QWidget *parent, const QString &title, const QString &resultsFolder,
                           const QString &exportStem, const QString &suffix)
{
    const QString name = exportFileName(exportStem, suffix);
    if (isFolder(resultsFolder))
        return resultsFolder + QLatin1Char('/') + name;
    const QString nearest = nearestExistingFolder(resultsFolder, isFolder);
    if (!dialogs.askYesNo(parent, title, createResultsQuestion(resultsFolder, name, nearest)))
        return QDir(nearest).filePath(name);
    std::error_code failure;
    std::filesystem::create_directories(localPath(resultsFolder), failure);
    if (!failure)
        return resultsFolder + QLatin1Char('/') + name;
    dialogs.showFailure(parent, title, folderCreationFailureText(resultsFolder, failure));
    // A failed creation may still have made some of the folders on the way.
    return QDir(nearestExistingFolder(resultsFolder, isFolder)).filePath(name);
}
