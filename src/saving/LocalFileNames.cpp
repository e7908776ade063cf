/*
 * Converts file names between the bytes on disk and QString without loss, and writes them out for
 * messages. Off Windows, fileNameFromLocal decodes valid UTF-8 and turns each remaining byte into
 * a lone low surrogate; localFileName reverses this, and the path and library conversions go
 * through it. Both directions and the display must agree on what isForeignByteAt accepts.
 */
#include "LocalFileNames.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

// 0xDC00 plus the byte. The range starts at 0x80 because lower bytes are ASCII, which is valid
// UTF-8 by itself.
constexpr char16_t FirstForeign = 0xDC80;
constexpr char16_t LastForeign = 0xDCFF;

// A lone low surrogate of a foreign byte at `i`: no high surrogate before it.
bool isForeignByteAt(const QString &name, qsizetype i)
{
    const char16_t code = name[i].unicode();
    // A low surrogate after a high one is half of a real character above U+FFFF and must stay with
    // it.
    return code >= FirstForeign && code <= LastForeign && (i == 0 || !name[i - 1].isHighSurrogate());
}

#ifndef Q_OS_WIN
// The length of the valid UTF-8 sequence at `at`, or 0 where the byte there begins none.
qsizetype utf8SequenceAt(const QByteArray &bytes, qsizetype at)
{
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the name counts as invalid.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0; };
    const uchar lead = byte(at);
    const auto continuation = [&](qsizetype i, uchar low = 0x80, uchar high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out, since they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms, and no surrogates (ED A0..BF), which would mix with the foreign bytes.
        const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
        const uchar high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(at + 1, low, high) && continuation(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 a second byte below 0x90 would be overlong; after F4 one above 0x8F would pass
        // U+10FFFF.
        const uchar low = lead == 0xF0 ? 0x90 : 0x80;
        const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(at + 1, low, high) && continuation(at + 2) && continuation(at + 3) ? 4 : 0;
    }
    return 0;
}
#endif

} // namespace

QString fileNameFromLocal(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    return QFile::decodeName(bytes);
#else
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = utf8SequenceAt(bytes, at);
        if (length == 0) {
            // Only one byte is consumed, so decoding resumes at the very next one: C0 41 becomes
            // U+DCC0 followed by "A".
            name += QChar(char16_t(0xDC00 | uchar(bytes[at])));
            ++at;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + at, length);
        at += length;
    }
    return name;
#endif
}

QString fileNameFromLocal(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    // With "/" as every path the toolkit gives, so that the two compare.
    return QDir::fromNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return fileNameFromLocal(QByteArray::fromStdString(path.native()));
#endif
}

QByteArray localFileName(const QString &name)
{
#ifdef Q_OS_WIN
    return QFile::encodeName(name);
#else
    if (!hasForeignBytes(name))
        return QFile::encodeName(name);
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isForeignByteAt(name, i))
            continue;
        // The ordinary text since the last foreign byte is encoded in one run, then the byte
        // itself is taken from the low eight bits: U+DCC0 gives C0.
        bytes += QStringView(name).sliced(from, i - from).toUtf8();
        bytes += char(name[i].unicode() & 0xFF);
        from = i + 1;
    }
    bytes += QStringView(name).sliced(from).toUtf8();
    return bytes;
#endif
}

bool hasForeignBytes(const QString &name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return false;
#else
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isForeignByteAt(name, i))
            return true;
    }
    return false;
#endif
}

QString shownFileName(const QString &name)
{
    if (!hasForeignBytes(name))
        return name;
    QString shown;
    shown.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A foreign byte is at least 0x80, so its number always has two hexadecimal digits.
        if (isForeignByteAt(name, i))
            shown += QStringLiteral("\\x") + QString::number(name[i].unicode() & 0xFF, 16).toUpper();
        else
            shown += name[i];
    }
    return shown;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(shownFileName(path));
}

std::filesystem::path localPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(localFileName(path).toStdString());
#endif
}

QByteArray libraryPathBytes(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return localFileName(path);
#endif
}

QString localFileOfUrl(const QUrl &url)
{
#ifdef Q_OS_WIN
    return url.toLocalFile();
#else
    // The fully encoded path is plain ASCII, so Latin-1 loses nothing, and "%C0" reaches
    // fileNameFromLocal as the single byte C0.
    return fileNameFromLocal(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
#endif
}
