// File names in whatever bytes they lie on disk. Names on Linux are bytes, usually UTF-8; a name
// that is not (one copied from a Windows machine, in Windows-1251) must still open the file it
// names. Such a name is carried in a QString with each byte that UTF-8 does not take as a lone
// low surrogate U+DC80..U+DCFF, which no valid UTF-8 gives, so that the name goes back to its very
// bytes; it is shown with those bytes written out ("\xC0"). On Windows names are UTF-16 already
// and pass as they are.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

class QUrl;

// The name for the bytes a listing or the command line gave.
QString fileNameFromLocal(const QByteArray &bytes);
// The bytes of the file that `name` names, as fileNameFromLocal took them.
QByteArray localFileName(const QString &name);
// The name of a path that the file system gave.
QString fileNameFromLocal(const std::filesystem::path &path);
// Whether `name` holds bytes that are not valid in the system's encoding.
bool hasForeignBytes(const QString &name);
// The name as a user is shown it: each foreign byte written out as "\xC0", the rest as it is.
QString shownFileName(const QString &name);
// The path as a message shows it: as shownFileName shows it, in the system's notation, with "\"
// between the names on Windows.
QString shownPath(const QString &path);

// The path as the file system takes it: on Windows its UTF-16 name (narrowed to the ANSI code
// page, a name outside it would reach another file or none, and a folder made through it would
// be a second one beside the named), elsewhere the bytes that localFileName gives.
std::filesystem::path localPath(const QString &path);
// The path in UTF-8, as libxlsxwriter takes its file names on Windows; elsewhere the bytes that
// localFileName gives.
QByteArray libraryPathBytes(const QString &path);
// The local file of a "file:" URL, as a file manager's drag gives it: its percent-encoded bytes as
// they are (QUrl::toLocalFile reads them as UTF-8 only).
QString localFileOfUrl(const QUrl &url);
