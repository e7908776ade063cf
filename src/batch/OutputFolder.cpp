#include "OutputFolder.h"

#include "FileIdentity.h"
#include "FolderLock.h"
#include "LocalFileNames.h"
#include "SafeSave.h"
#include "SaveMessages.h"
#include "SummaryXlsx.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <set>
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

bool isLeftTemporaryName(QStringView name)
{
    return name.startsWith(KeepingSavePrefix) || name.startsWith(WorkbookTemporaryPrefix);
}

namespace {

// What a save or the workbook leaves in the folder when the process is killed before it ends.
void removeLeftTemporaries(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isLeftTemporaryName(name))
            QFile::remove(QDir(folder).filePath(name));
    }
}

} // namespace

HeldFolders::HeldFolders() = default;
HeldFolders::~HeldFolders() = default;

std::optional<QString> HeldFolders::hold(const QStringList &folders)
{
    std::set<FileIdentity> held;
    for (const QString &folder : folders) {
        // A process holds a folder once: a second lock of its own would wait for the first.
        if (const std::optional<FileIdentity> identity = fileIdentity(folder); identity && !held.insert(*identity).second)
            continue;
        auto lock = std::make_unique<FolderLock>(folder);
        if (lock->isHeldElsewhere())
            return QStringLiteral("В папку \"%1\" сейчас записывает другой запуск tallyscope-export. Дождитесь его конца "
                                  "или выберите другую папку (-o DIR, --summary FILE).")
                .arg(folder);
        if (!lock->isHeld())
            return folderNotWritableText(folder, lock->error());
        removeLeftTemporaries(folder);
        locks_.push_back(std::move(lock));
    }
    return std::nullopt;
}
