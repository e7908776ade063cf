#include "SafeSave.h"

#include <QSaveFile>

std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place, which would empty it before the content is
    // complete (the fallback is off by default; this keeps it off).
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that the system takes only in part (a full disk) is flushed
    // without an error, and the shortened file would replace the target.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveError{path, file.errorString()};
    // An uncommitted QSaveFile removes its temporary file when it goes. A write taken in part is
    // carried on, so that the next one fails with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return SaveError{path, file.errorString()};
        written += n;
    }
    // commit() flushes, closes and renames; a full disk shows up here at the latest.
    if (!file.commit())
        return SaveError{path, file.errorString()};
    return std::nullopt;
}
