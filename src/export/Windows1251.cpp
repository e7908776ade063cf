/*
 * Builds a new converter on each call, so no state carries over from one text to the next, and
 * ends the program where Qt has none.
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

QString fromWindows1251(std::string_view bytes)
{
    return windows1251Decoder().decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
