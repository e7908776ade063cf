#include "SafeSave.h"

#include "LocalFileNames.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process's file mode creation mask, read without setting it (umask() sets it for every
// thread at once).
mode_t creationMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:"))
                return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

} // namespace

int placeWithoutReplacing(QTemporaryFile &file, const QString &target)
{
    const int descriptor = file.handle();
    // A new file is made as any other of the program's: readable and writable as the mask allows.
    if (::fchmod(descriptor, 0666 & ~creationMask()) != 0 || ::fsync(descriptor) != 0)
        return errno;
    const QByteArray to = localFileName(target);
    // link() never replaces: it fails with EEXIST where anything stands at the name. The
    // temporary file has no name of its own where the file system allows it; /proc gives it one.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    // Without /proc: under a name of its own, which the temporary file removes as it goes.
    if (::link(localFileName(file.fileName()).constData(), to.constData()) != 0)
        return errno;
    return 0;
}
