#include "SafeSave.h"

#include <QSaveFile>

std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Write errors land on the target's own folder, never on a folder we would have to make.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return SaveError{path, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return SaveError{path, reason};
    }
    // commit() flushes, closes and renames; a full disk shows up here at the latest.
    if (!file.commit())
        return SaveError{path, file.errorString()};
    return std::nullopt;
}
