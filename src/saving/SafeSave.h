// Writes a file so that the target is replaced only once its complete new content is on disk.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct SaveError {
    QString path;          // as given
    QString reason;        // the toolkit's text
    int systemError = 0;   // the errno value of the failing call, 0 where the toolkit refused alone
};

// Writes bytes to path through a temporary file beside it, which replaces the target only when
// everything is written. On failure nothing is left behind and a file that stood at path is
// untouched. No folder is ever created. Returns nothing on success.
std::optional<SaveError> saveFileSafely(const QString &path, const QByteArray &bytes);
