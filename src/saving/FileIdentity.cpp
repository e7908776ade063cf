/*
 * Compares files by the identity that fileIdentity reads, and follows symbolic links to find the
 * path where a write ends up.
 */
#include "FileIdentity.h"

#include "LocalFileNames.h"

#include <QStringList>

#include <filesystem>

std::optional<qsizetype> sameFileIn(const QString &target, const QStringList &files)
{
    const std::optional<FileIdentity> written = fileIdentity(target);
    // Two empty optionals compare equal, so without this exit a missing target would match the
    // first listed file that is missing too.
    if (!written)
        return std::nullopt;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (fileIdentity(files[i]) == written)
            return i;
    }
    return std::nullopt;
}

QString savedPlace(const QString &path)
{
    std::error_code error;
    std::filesystem::path place = std::filesystem::absolute(localPath(path), error);
    // As the system follows links: a bounded number of them, each relative to its own folder.
    for (int links = 0; links < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(place, error)); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(place, error);
        if (error)
            break;
        // A link /a/b/l to ../c gives /a/b/../c; the dots are resolved after the loop.
        place = target.is_absolute() ? target : place.parent_path() / target;
    }
    // Takes a path whose last names do not exist yet.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(place, error);
    return fileNameFromLocal(error ? place.lexically_normal() : resolved);
}
