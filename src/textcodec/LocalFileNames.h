// File names as the file system holds them, carried through the program as a QString. On Windows
// names are UTF-16 and go across as they are. On Unix a name is bytes, in the system's encoding
// (UTF-8, as Qt reads every name) or in any other, as files copied from a Windows machine are
// named in Windows-1251: each byte that does not read as UTF-8 stands in the text as the lone
// surrogate EscapedByteBase + byte, which no valid name can hold, so that the name goes back to
// the very bytes it came from. Qt's own conversions (QFile::decodeName, QUrl::toLocalFile,
// QCoreApplication::arguments) put U+FFFD in its place, which names no file: a path from outside
// comes in through these, and goes to the file system through localPath.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <filesystem>

class QUrl;

// A byte 0x80..0xFF that is not valid UTF-8 in a name stands as EscapedByteBase + byte.
inline constexpr char16_t EscapedByteBase = 0xDC00;
constexpr bool isEscapedByte(char16_t code)
{
    return code >= EscapedByteBase + 0x80 && code <= EscapedByteBase + 0xFF;
}

// The name (or path) of these bytes: UTF-8 read as such, every other byte escaped.
QString fileNameFromBytes(QByteArrayView bytes);
// The bytes of a name made by fileNameFromBytes, or of any text: its escaped bytes as they were,
// the rest in UTF-8.
QByteArray fileNameBytes(QStringView name);

// The path as the file system takes it.
std::filesystem::path localPath(const QString &path);
// The file system's path as the program carries it.
QString pathFromLocal(const std::filesystem::path &path);

// The local file of a "file:" URL, as a file manager's drag gives it: its percent-encoded bytes as
// they are (QUrl::toLocalFile reads them as UTF-8 only).
QString localFileOfUrl(const QUrl &url);
