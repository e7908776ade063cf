/*
 * Converts a QString path for those who take it: the system's own encoding for file system and C
 * library calls, its separators for messages.
 */
#include "LocalPath.h"

#include <QDir>
#include <QFile>

std::filesystem::path localPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QByteArray libraryPathBytes(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
