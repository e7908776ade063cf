#include "InputFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

void addFolder(QStringList &files, const QDir &folder, bool recursive)
{
    const QDir::Filters hidden = QDir::Hidden | QDir::System;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | hidden, QDir::Name))
        files += file.filePath();
    if (!recursive)
        return;
    // Linked folders are left out: one may lead back to where it stands.
    for (const QFileInfo &sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | hidden, QDir::Name))
        addFolder(files, QDir(sub.filePath()), recursive);
}

} // namespace

QStringList inputFilesOf(const QStringList &paths, bool recursive)
{
    QStringList files;
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir())
            addFolder(files, QDir(path), recursive);
        else
            files += path;
    }
    return files;
}
