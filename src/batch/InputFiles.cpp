#include "InputFiles.h"

#include "ResultExport.h"
#include "ResultFigures.h"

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

class FolderWalk {
public:
    FolderWalk(InputList &files, bool recursive, const RunTargets &targets)
        : files_(files)
        , recursive_(recursive)
        , outputFolder_(resolvedPath(targets.outputFolder))
        , summary_(resolvedPath(targets.summary))
    {
    }

    // A file given on its own: left out when it is one of the outputs. The summary given is
    // refused later, where the user is told.
    void addFile(const QString &file)
    {
        const QFileInfo info(file);
        if (!isOutput(resolvedPath(info.absolutePath()), info.fileName()))
            files_.append(file);
    }

    void add(const QDir &folder)
    {
        // Entries are named after the folder as resolved once, not each one resolved on its own.
        const QString resolved = resolvedPath(folder.path());
        for (const QString &file : entriesOf(folder, QDir::Files)) {
            const QStringView name = QStringView(file).sliced(file.lastIndexOf(u'/') + 1);
            if (!isOutput(resolved, name) && !isEarlierSummary(resolved, name))
                files_.append(file);
        }
        if (!recursive_)
            return;
        // Linked folders are left out: one may lead back to where it stands. So is the output
        // folder: what this run and the ones before it wrote there is no input.
        for (const QString &sub : entriesOf(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            if (resolvedPath(sub) != outputFolder_)
                add(QDir(sub));
        }
    }

private:
    // The summary a run wrote before into a folder it reads, which it writes again. Only a file
    // named as a table that is no result file is taken for one: anything else in its place stays
    // an input, and the run refuses to write the summary over it.
    bool isEarlierSummary(const QString &resolvedFolder, QStringView name) const
    {
        const QString path = resolvedFolder + u'/' + name.toString();
        return path == summary_ && (name.endsWith(u".csv", Qt::CaseInsensitive) || name.endsWith(u".xlsx", Qt::CaseInsensitive))
               && !isResultFile(path);
    }

    // A result file, whatever its name: read as the run would read it.
    static bool isResultFile(const QString &path)
    {
        return std::holds_alternative<ReadResult>(readResult(path, '.'));
    }

    bool isOutput(const QString &resolvedFolder, QStringView name) const
    {
        return resolvedFolder == outputFolder_ && isOutputName(name);
    }

    InputList &files_;
    bool recursive_;
    QString outputFolder_;
    QString summary_;
};

} // namespace

QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

InputFiles inputFilesOf(const QStringList &paths, bool recursive, const RunTargets &targets)
{
    InputFiles inputs;
    FolderWalk walk(inputs.files, recursive, targets);
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const qsizetype before = inputs.files.size();
            walk.add(QDir(path));
            if (inputs.files.size() == before)
                inputs.emptyFolders += path;
        } else if (!info.exists() && !info.isSymLink()) {
            inputs.missing += path;
        } else {
            walk.addFile(path);
        }
    }
    return inputs;
}
