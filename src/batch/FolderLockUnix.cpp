/*
 * Locks a folder through a descriptor of the folder itself, kept open until destruction, so no
 * lock file is needed.
 */
#include "FolderLock.h"

#include "LocalFileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QString &folder)
{
    const int descriptor = ::open(localFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error_ = errno;
        return;
    }
    // LOCK_NB makes this fail at once with EWOULDBLOCK, rather than wait, when another descriptor
    // holds the lock.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno;
        heldElsewhere_ = error_ == EWOULDBLOCK;
        ::close(descriptor);
        return;
    }
    handle_ = descriptor;
}

FolderLock::~FolderLock()
{
    if (handle_ >= 0)
        ::close(int(handle_));
}
