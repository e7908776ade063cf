#include "InputFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

// A folder's entries of one kind, sorted by name as QDir::Name sorts them. Only the paths are
// kept: a study's folder may hold tens of thousands of files.
QStringList entriesOf(const QDir &folder, QDir::Filters filters)
{
    QStringList paths;
    for (QDirIterator it(folder.path(), filters | QDir::Hidden | QDir::System); it.hasNext();)
        paths += it.next();
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return QStringView(a).sliced(a.lastIndexOf(u'/') + 1) < QStringView(b).sliced(b.lastIndexOf(u'/') + 1);
    });
    return paths;
}

void addFolder(QStringList &files, const QDir &folder, bool recursive)
{
    files += entriesOf(folder, QDir::Files);
    if (!recursive)
        return;
    // Linked folders are left out: one may lead back to where it stands.
    for (const QString &sub : entriesOf(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        addFolder(files, QDir(sub), recursive);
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
