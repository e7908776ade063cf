/*
 * Answers from isDir() alone, so a link to a folder counts as one.
 */
#include "PlainFileIcons.h"

#include <QFileInfo>

QIcon PlainFileIcons::icon(const QFileInfo &info) const
{
    return icon(info.isDir() ? Folder : File);
}

QString PlainFileIcons::type(const QFileInfo &info) const
{
    return info.isDir() ? QStringLiteral("Папка") : QStringLiteral("Файл");
}
