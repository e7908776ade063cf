/*
 * Works out the folders as path text and asks the disk only through `exists`, for which
 * viewerFolders() passes isFolder().
 */
#include "ResultFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString below(const QString &folder, const QString &name)
{
    // cleanPath folds the doubled slash when `folder` ends with one: "/opt/app/" and "Data" give
    // "/opt/app/Data".
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace

ResultFolders resultFolders(const QString &programFolder, const QString &documentsFolder, const FolderExists &exists)
{
    const QString portableData = below(programFolder, QStringLiteral("Data"));
    // "Data" alone decides; "Results" is given back even where it is missing.
    if (exists(portableData))
        return {portableData, below(programFolder, QStringLiteral("Results"))};
    const QString own = below(documentsFolder, QStringLiteral("Tallyscope"));
    return {below(own, QStringLiteral("Data")), below(own, QStringLiteral("Results"))};
}

QString nearestExistingFolder(const QString &folder, const FolderExists &exists)
{
    QString candidate = QDir::cleanPath(folder);
    while (!exists(candidate)) {
        const qsizetype cut = candidate.lastIndexOf(QLatin1Char('/'));
        // Ends the loop: "/a/b" is cut to "/a", whose only slash is at 0, so "/" is returned
        // without asking `exists`.
        if (cut <= 0)
            return QStringLiteral("/");
        candidate.truncate(cut);
    }
    return candidate;
}

bool isFolder(const QString &folder)
{
    return QFileInfo(folder).isDir();
}

ViewerFolders viewerFolders(const QString &programFolder, const QString &documentsFolder)
{
    const QString appDir = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    return {appDir, resultFolders(appDir, documentsFolder, isFolder)};
}
