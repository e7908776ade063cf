#include "SafeSave.h"

#include <QSaveFile>

std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place, which would empty it before the content is
    // complete (the fallback is off by default; this keeps it off).
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return SaveError{path, file.errorString()};
    // An uncommitted QSaveFile removes its temporary file when it goes.
    if (file.write(bytes) != bytes.size())
        return SaveError{path, file.errorString()};
    // commit() flushes, closes and renames; a full disk shows up here at the latest.
    if (!file.commit())
        return SaveError{path, file.errorString()};
    return std::nullopt;
}
