#include "LocalFileNames.h"

#include <QUrl>

namespace {

// The length of the valid UTF-8 sequence at the start of `bytes`; 0 where it is none (a stray or
// overlong byte, a surrogate, a code point past U+10FFFF, a sequence cut short).
qsizetype validSequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;    // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || length > bytes.size())
        return 0;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}


} // namespace

QString fileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype valid = 0;   // where the run of valid sequences not yet taken starts
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (const qsizetype length = validSequenceLength(bytes.sliced(i))) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(valid, i - valid));
        name += QChar(char16_t(EscapedByteBase + static_cast<unsigned char>(bytes[i])));
        valid = ++i;
    }
    name += QString::fromUtf8(bytes.sliced(valid));
    return name;
}

QByteArray fileNameBytes(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plain = 0;   // where the text not yet taken starts
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t code = name[i].unicode();
        if (!isEscapedByte(code) || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        bytes += name.sliced(plain, i - plain).toUtf8();
        bytes += char(code - EscapedByteBase);
        plain = i + 1;
    }
    bytes += name.sliced(plain).toUtf8();
    return bytes;
}

std::filesystem::path localPath(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows names are UTF-16; narrowed to the ANSI code page, a name outside it would open
    // another file or none.
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(fileNameBytes(path).toStdString());
#endif
}

QString pathFromLocal(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return fileNameFromBytes(path.native());
#endif
}

QString localFileOfUrl(const QUrl &url)
{
#ifdef Q_OS_WIN
    return url.toLocalFile();
#else
    return fileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
#endif
}
