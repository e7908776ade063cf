// Writes a file so that the target is replaced only once its complete new content is on disk.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QString>

#include <optional>

struct SaveError {
    QString path;          // as given
    QString reason;        // the toolkit's text
    int systemError = 0;   // the errno value of the failing call, 0 where the toolkit refused alone
    // Something other than a regular file or a folder stands at the path (a FIFO, a device node,
    // a socket), which a save never replaces.
    bool notRegularFile = false;
    // A file came to stand at the path while the content was made, and the save was not to
    // replace one (SafeSaveStream with ExistingFile::Keep); it was left as it is.
    bool appeared = false;
};

// How the temporary file of a save that keeps what it finds is named where it must have a name
// (a file system without unnamed temporary files, Windows): a hidden name beside the target.
inline constexpr QStringView KeepingSavePrefix = u".tallyscope-save-";

// What a save does with a file that stands at its path when it is committed.
enum class ExistingFile {
    Replace,   // the file is replaced (only a regular file; see saveFileSafely)
    Keep,      // the save fails and the file stays: for a path that was found free before the work
};

// Writes bytes to path through a temporary file beside it, which replaces the target only when
// everything is written. Only a regular file is ever replaced (a symbolic link to one is written
// through to it); anything else at the path is refused and left as it is. On failure nothing is
// left behind and a file that stood at path is untouched. No folder is ever created. Returns
// nothing on success. With ExistingFile::Keep, a file standing at the path is never replaced.
std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes,
                                        ExistingFile existing = ExistingFile::Replace);

// The same save, its content given piece by piece: open() before the first piece, commit() after
// the last. Until commit() the target stays as it was; a stream never committed leaves nothing.
// With ExistingFile::Keep the content takes the path only where nothing stands there at that very
// moment (no check and rename with a gap between them, in which another program could put a file).
class SafeSaveStream {
public:
    explicit SafeSaveStream(const QString &path, ExistingFile existing = ExistingFile::Replace);

    std::optional<SaveError> open();
    std::optional<SaveError> write(const QByteArray &bytes);
    std::optional<SaveError> commit();

private:
    SaveError failure(int systemError) const;
    QFileDevice &file();

    QString path_;
    ExistingFile existing_;
    QSaveFile replacing_;
    // The content of a save that keeps what it finds: a temporary file that the system removes
    // with the process where it can (unnamed), put at the path by placeWithoutReplacing.
    std::optional<QTemporaryFile> placing_;
    qint64 written_ = 0;
};

// Gives the complete, closed-for-writing content of `file` the name `target` where nothing
// stands there, atomically: 0, or the errno value of the failure (EEXIST where a file stood).
// One implementation per system.
int placeWithoutReplacing(QTemporaryFile &file, const QString &target);
