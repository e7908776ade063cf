#include "OutputFolder.h"

#include "LocalPath.h"
#include "SaveMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

std::optional<QString> outputFolderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("\"%1\" не папка, записывать в нее нельзя.").arg(shownPath(folder));
    // The system's reason is kept, so that the user is told why in the program's words.
    std::error_code created;
    std::filesystem::create_directories(localPath(folder), created);
    if (created)
        return folderCreationFailureText(folder, created);
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tallyscope-export-XXXXXX")));
    errno = 0;
    if (!probe.open() || probe.write("probe", 5) != 5 || !probe.flush())
        return folderNotWritableText(folder, errno);
    return std::nullopt;
}
