// Paths handed to the standard library's file system calls and to C libraries.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

// The path as the file system takes it: on Windows its UTF-16 name (narrowed to the ANSI code
// page, a name outside it would reach another file or none, and a folder made through it would
// be a second one beside the named), elsewhere the bytes of QFile::encodeName.
std::filesystem::path localPath(const QString &path);

// The path in UTF-8, as libxlsxwriter takes its file names on Windows; elsewhere the bytes of
// QFile::encodeName.
QByteArray libraryPathBytes(const QString &path);

// The path as a message shows it: in the system's notation, with "\" between the names on
// Windows.
QString shownPath(const QString &path);
