/*
 * Settles where an export goes, before and after the save dialog. proposedExportPath may ask and
 * create the folder, while exportPathUnasked only looks for one; either path can then be shown for
 * the user to change. For a picture, gifPathFor must follow the dialog, since it may alter the
 * chosen name.
 */
#include "ExportProposal.h"

#include "ExportNames.h"
#include "ResultFileReading.h"
#include "ResultFolders.h"
#include "SaveMessages.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

QString proposedExportPath(UserDialogs &dialogs, QWidget *parent, const QString &title, const QString &resultsFolder,
                           const QString &exportStem, const QString &suffix)
{
    const QString name = exportFileName(exportStem, suffix);
    if (isFolder(resultsFolder))
        return resultsFolder + QLatin1Char('/') + name;
    // Found before the question, because the question tells the user this fallback folder.
    const QString nearest = nearestExistingFolder(resultsFolder, isFolder);
    if (!dialogs.askYesNo(parent, title, createResultsQuestion(resultsFolder, name, nearest)))
        return QDir(nearest).filePath(name);
    std::error_code failure;
    // Makes the missing parents too. With the error_code overload a system failure is reported in
    // `failure` and not thrown, so the export can go on with another folder.
    std::filesystem::create_directories(localPath(resultsFolder), failure);
    if (!failure)
        return resultsFolder + QLatin1Char('/') + name;
    dialogs.showFailure(parent, title, folderCreationFailureText(resultsFolder, failure));
    // A failed creation may still have made some of the folders on the way.
    return QDir(nearestExistingFolder(resultsFolder, isFolder)).filePath(name);
}

QString exportPathUnasked(const QString &resultsFolder, const QString &exportStem, const QString &suffix)
{
    const QString folder = isFolder(resultsFolder) ? resultsFolder : nearestExistingFolder(resultsFolder, isFolder);
    return QDir(folder).filePath(exportFileName(exportStem, suffix));
}

std::optional<QString> askExportPath(UserDialogs &dialogs, QWidget *parent, SaveDialogSettings &settings,
                                     const QString &dialogTitle, const QString &proposedPath, bool startInFolder)
{
    settings.title = dialogTitle;
    settings.fileName = proposedPath;
    // For "/data/Results/a.gif" this gives "/data/Results"; otherwise the folder already in the
    // settings stays.
    if (startInFolder)
        settings.initialFolder = QFileInfo(proposedPath).path();
    return dialogs.saveFile(parent, settings);
}

std::optional<QString> gifPathFor(UserDialogs &dialogs, QWidget *parent, const QString &title, const QString &chosen)
{
    // The dialog asked about the name as chosen; a name it never showed is asked about here.
    const QString path = withGifExtension(chosen);
    // With "chart" chosen, the path becomes "chart.gif", and an existing file of that name needs a
    // yes. With "chart.gif" chosen nothing changes, and no second question is asked.
    if (path != chosen && QFileInfo::exists(path) && !dialogs.askYesNo(parent, title, replaceAppendedQuestion(path)))
        return std::nullopt;
    return path;
}
