// Result files written the way the test program writes them, from the samples' plain text, and
// plain files read and written whole.
#pragma once

#include "ResultFileReading.h"
#include "ScrambleKey.h"
#include "Windows1251.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>

// The plain text of a sample result (UTF-8, LF line ends), split into its lines.
inline QStringList sampleLines(const QString &name)
{
    QFile file(QStringLiteral(TALLYSCOPE_EXAMPLES "/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(name));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines with line `index` replaced by `text`.
inline QStringList withLine(QStringList lines, int index, const QString &text)
{
    lines[index] = text;
    return lines;
}

// A file's whole content; "<unreadable>" when it cannot be read, so that a comparison fails.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes the file whole; its name may hold bytes in any encoding, as LocalFileNames.h carries them.
inline QString writeBytes(const QString &path, const QByteArray &bytes)
{
    std::ofstream file(localPath(path), std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.constData(), bytes.size()) || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The lines as a result file holds them before scrambling: Windows-1251, each ended by CR LF.
inline QByteArray resultPlainBytes(const QStringList &lines)
{
    return windows1251Encoder().encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The bytes of a result file with these lines: their plain bytes, scrambled.
inline QByteArray resultFileBytes(const QStringList &lines)
{
    const QByteArray plain = resultPlainBytes(lines);
    return QByteArray::fromStdString(scramble(std::string_view(plain.constData(), std::size_t(plain.size()))));
}

// Writes the lines as a result file named `name` in the folder.
inline QString writeResultFile(const QTemporaryDir &dir, const QString &name, const QStringList &lines)
{
    return writeBytes(dir.filePath(name), resultFileBytes(lines));
}
