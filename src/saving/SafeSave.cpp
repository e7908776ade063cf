#include "SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The toolkit says why in the system's words; the number it took them from is kept alongside, so
// that the user can be told in the program's own.
SaveError failureOf(const QString &path, const QSaveFile &file, int systemError)
{
    // The toolkit refuses a folder as the target on its own, before the system is asked.
    if (systemError == 0 && QFileInfo(path).isDir())
        systemError = EISDIR;
    return SaveError{path, file.errorString(), systemError};
}

} // namespace

std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place, which would empty it before the content is
    // complete (the fallback is off by default; this keeps it off).
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that the system takes only in part (a full disk) is flushed
    // without an error, and the shortened file would replace the target.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(path, file, errno);
    // An uncommitted QSaveFile removes its temporary file when it goes. A write taken in part is
    // carried on, so that the next one fails with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return failureOf(path, file, errno);
        written += n;
    }
    // commit() flushes, closes and renames; a full disk shows up here at the latest.
    errno = 0;
    if (!file.commit())
        return failureOf(path, file, errno);
    return std::nullopt;
}
