#include "InputFiles.h"

#include "LocalFileNames.h"
#include "OutputFolder.h"
#include "ResultExport.h"
#include "ResultFileReading.h"
#include "ResultFigures.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace {

// Each entry of `folder`: `file` is given anything but a folder (links followed) and says whether
// to go on, `subfolder` a folder (links to folders left out: one may lead back to where it
// stands). Names are taken in whatever bytes they lie on disk, after `folder` as given.
template<typename File, typename Subfolder>
void forEachEntry(const QString &folder, File file, Subfolder subfolder)
{
    std::error_code error;
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    const QString prefix = cleaned.endsWith(u'/') ? cleaned : cleaned + u'/';
    for (std::filesystem::directory_iterator it(localPath(folder), error), end; !error && it != end; it.increment(error)) {
        QString path = prefix + fileNameFromLocal(it->path().filename());
        std::error_code statusError;
        if (!it->is_directory(statusError)) {
            if (!file(std::move(path)))
                return;
        } else if (!it->is_symlink(statusError)) {
            subfolder(std::move(path));
        }
    }
}

// A folder's files and its subfolders, each sorted by name as QDir::Name sorts them. Only the
// paths are kept: a study's folder may hold tens of thousands of files.
struct FolderEntries {
    QStringList files;
    QStringList folders;
};

FolderEntries entriesOf(const QString &folder)
{
    FolderEntries entries;
    forEachEntry(
        folder,
        [&](QString path) {
            entries.files += std::move(path);
            return true;
        },
        [&](QString path) { entries.folders += std::move(path); });
    for (QStringList *paths : {&entries.files, &entries.folders}) {
        std::sort(paths->begin(), paths->end(), [](const QString &a, const QString &b) {
            return QStringView(a).sliced(a.lastIndexOf(u'/') + 1) < QStringView(b).sliced(b.lastIndexOf(u'/') + 1);
        });
    }
    return entries;
}

class FolderWalk {
public:
    FolderWalk(InputList &files, bool recursive, const RunTargets &targets)
        : files_(files)
        , recursive_(recursive)
        , outputFolder_(resolvedPath(targets.outputFolder))
        , summary_(resolvedPath(targets.summary))
        , summaryFolder_(QFileInfo(summary_).absolutePath())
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

    void add(const QString &folder)
    {
        // Entries are named after the folder as resolved once, not each one resolved on its own.
        const QString resolved = resolvedPath(folder);
        const FolderEntries entries = entriesOf(folder);
        for (const QString &file : entries.files) {
            const QStringView name = QStringView(file).sliced(file.lastIndexOf(u'/') + 1);
            if (!isOutput(resolved, name) && !isEarlierSummary(resolved, name))
                files_.append(file);
        }
        if (!recursive_)
            return;
        // The output folder is left out: what this run and the ones before it wrote there is no
        // input.
        for (const QString &sub : entries.folders) {
            if (resolvedPath(sub) != outputFolder_)
                add(sub);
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

    // What the run writes in its folders: the outputs, and a temporary file that a killed run
    // left there, which this one removes.
    bool isOutput(const QString &resolvedFolder, QStringView name) const
    {
        return (resolvedFolder == outputFolder_ && isOutputName(name))
               || ((resolvedFolder == outputFolder_ || resolvedFolder == summaryFolder_) && isLeftTemporaryName(name));
    }

    InputList &files_;
    bool recursive_;
    QString outputFolder_;
    QString summary_;
    QString summaryFolder_;
};

} // namespace

QString resolvedPath(const QString &path)
{
    std::error_code error;
    const std::filesystem::path local = localPath(path);
    const std::filesystem::path canonical = std::filesystem::canonical(local, error);
    if (!error)
        return fileNameFromLocal(canonical);
    return QDir::cleanPath(fileNameFromLocal(std::filesystem::absolute(local, error)));
}

InputFiles inputFilesOf(const QStringList &paths, bool recursive, const RunTargets &targets)
{
    InputFiles inputs;
    FolderWalk walk(inputs.files, recursive, targets);
    for (const QString &path : paths) {
        // Looked at in the bytes of its name, which the toolkit would not give back.
        std::error_code error;
        const std::filesystem::path local = localPath(path);
        if (std::filesystem::is_directory(local, error)) {
            const qsizetype before = inputs.files.size();
            walk.add(path);
            if (inputs.files.size() == before)
                inputs.emptyFolders += path;
        } else if (!std::filesystem::exists(std::filesystem::symlink_status(local, error))) {
            inputs.missing += path;
        } else {
            walk.addFile(path);
        }
    }
    return inputs;
}

QStringList listFolderFiles(const QString &folder, qsizetype part, const std::function<bool(QStringList)> &take)
{
    QStringList looked{folder};
    QStringList files;
    bool goOn = true;
    // Breadth first: `looked` is the queue of folders to list as well as the answer.
    for (qsizetype next = 0; goOn && next < looked.size(); ++next) {
        const QString current = looked[next];   // looked grows as it is listed
        forEachEntry(
            current,
            [&](QString path) {
                files += std::move(path);
                if (files.size() >= part)
                    goOn = take(std::exchange(files, {}));
                return goOn;
            },
            [&](QString path) { looked += std::move(path); });
    }
    if (goOn && !files.isEmpty())
        take(std::move(files));
    return looked;
}
