/*
 * Reads a file's identity with stat(), which follows links, so a dangling link fails and gives
 * none.
 */
#include "FileIdentity.h"

#include "LocalFileNames.h"

#include <sys/stat.h>

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat status {};
    if (::stat(localFileName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
}
