#include "SafeSave.h"

#include "LocalFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

SafeSaveStream::SafeSaveStream(const QString &path, ExistingFile existing)
    : path_(path)
    , existing_(existing)
    , replacing_(path)
{
    // Never fall back to writing the target in place, which would empty it before the content is
    // complete (the fallback is off by default; this keeps it off).
    replacing_.setDirectWriteFallback(false);
    if (existing == ExistingFile::Keep)
        placing_.emplace(QFileInfo(path).absoluteDir().filePath(KeepingSavePrefix.toString() + QStringLiteral("XXXXXX")));
}

QFileDevice &SafeSaveStream::file()
{
    if (existing_ == ExistingFile::Replace)
        return replacing_;
    return *placing_;
}

SaveError SafeSaveStream::failure(int systemError) const
{
    // The toolkit says why in the system's words; the number it took them from is kept alongside,
    // so that the user can be told in the program's own.
    const QFileDevice &used = existing_ == ExistingFile::Replace ? static_cast<const QFileDevice &>(replacing_) : *placing_;
    return SaveError{path_, used.errorString(), systemError};
}

std::optional<SaveError> SafeSaveStream::open()
{
    // The temporary file would be renamed over whatever stands at the path: a FIFO or a device
    // node would be replaced by a regular file. Links are followed, as the save follows them.
    std::error_code statusError;
    const auto status = std::filesystem::status(localPath(path_), statusError);
    if (std::filesystem::is_directory(status))
        return failure(EISDIR);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        SaveError error = failure(0);
        error.notRegularFile = true;
        return error;
    }
    // Unbuffered: a buffered write that the system takes only in part (a full disk) is flushed
    // without an error, and the shortened file would replace the target.
    errno = 0;
    const bool opened = existing_ == ExistingFile::Replace ? replacing_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                                                           : placing_->open();
    if (!opened)
        return failure(errno);
    return std::nullopt;
}

std::optional<SaveError> SafeSaveStream::write(const QByteArray &bytes)
{
    // An uncommitted QSaveFile removes its temporary file when it goes. A write taken in part is
    // carried on, so that the next one fails with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 n = file().write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return failure(errno);
        written += n;
        written_ += n;
    }
    return std::nullopt;
}

std::optional<SaveError> SafeSaveStream::commit()
{
    if (existing_ == ExistingFile::Keep) {
        errno = 0;
        if (!placing_->flush())
            return failure(errno);
        // The temporary file is buffered: a write that the system took only in part shows as a
        // shorter file.
        if (placing_->size() != written_)
            return failure(ENOSPC);
        if (const int placed = placeWithoutReplacing(*placing_, path_); placed != 0) {
            SaveError error = failure(placed == EEXIST ? 0 : placed);
            error.appeared = placed == EEXIST;
            return error;
        }
        return std::nullopt;
    }
    // commit() flushes, closes and renames; a full disk shows up here at the latest.
    errno = 0;
    if (!replacing_.commit())
        return failure(errno);
    return std::nullopt;
}

std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes, ExistingFile existing)
{
    SafeSaveStream file(path, existing);
    if (std::optional<SaveError> failure = file.open())
        return failure;
    if (std::optional<SaveError> failure = file.write(bytes))
        return failure;
    return file.commit();
}
