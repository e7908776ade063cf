// Writes a file so that the target is replaced only once its complete new content is on disk.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

struct SaveError {
    QString path;          // as given
    QString reason;        // the toolkit's text
    int systemError = 0;   // the errno value of the failing call, 0 where the toolkit refused alone
    // Something other than a regular file or a folder stands at the path (a FIFO, a device node,
    // a socket), which a save never replaces.
    bool notRegularFile = false;
};

// Writes bytes to path through a temporary file beside it, which replaces the target only when
// everything is written. Only a regular file is ever replaced (a symbolic link to one is written
// through to it); anything else at the path is refused and left as it is. On failure nothing is
// left behind and a file that stood at path is untouched. No folder is ever created. Returns
// nothing on success.
std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes);

// The same save, its content given piece by piece: open() before the first piece, commit() after
// the last. Until commit() the target stays as it was; a stream never committed leaves nothing.
class SafeSaveStream {
public:
    explicit SafeSaveStream(const QString &path);

    std::optional<SaveError> open();
    std::optional<SaveError> write(const QByteArray &bytes);
    std::optional<SaveError> commit();

private:
    SaveError failure(int systemError) const;

    QString path_;
    QSaveFile file_;
};
