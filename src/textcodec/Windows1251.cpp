/*
 * Converts Windows-1251 bytes to UTF-16 through lookup tables filled on first use. The table's
 * constructor asks readWindows1251Byte about each of the 256 byte values; outside Windows the
 * answer comes from Qt's decoder and encoder, and a missing converter ends the program.
 */
#include "Windows1251.h"

#include <QtGlobal>

QStringDecoder windows1251Decoder()
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        qFatal("Qt offers no Windows-1251 converter");
    return decoder;
}

QStringEncoder windows1251Encoder()
{
    QStringEncoder encoder("windows-1251");
    if (!encoder.isValid())
        qFatal("Qt offers no Windows-1251 converter");
    return encoder;
}

const Windows1251Table &Windows1251Table::instance()
{
    static const Windows1251Table table;
    return table;
}

#ifndef Q_OS_WIN
CodePageByte readWindows1251Byte(unsigned char byte)
{
    QStringDecoder decoder = windows1251Decoder();
    QStringEncoder encoder = windows1251Encoder();
    const char raw = char(byte);
    const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
    if (decoded.size() != 1)
        qFatal("Windows-1251 byte %d does not read as one character", int(byte));
    // 0xC0 decodes to U+0410, which encodes back to 0xC0, so it writes back.
    return {decoded.front().unicode(), encoder.encode(decoded) == QByteArray(1, raw)};
}
#endif

Windows1251Table::Windows1251Table()
{
    // This must come before the loop: entries left at zero would claim that characters outside the
    // code page are byte 0.
    bytes_.fill(NoByte);
    for (int b = 0; b < 256; ++b) {
        const CodePageByte read = readWindows1251Byte(static_cast<unsigned char>(b));
        characters_[b] = read.character;
        // A byte the code page leaves undefined reads as a substitute, which writes back as
        // another byte: such a character has no byte of its own.
        if (read.writesBack)
            bytes_[read.character] = std::int16_t(b);
    }
}

QString fromWindows1251(std::string_view bytes)
{
    const Windows1251Table &table = Windows1251Table::instance();
    // Each byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialised string.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = table.character(static_cast<unsigned char>(byte));
    return text;
}
