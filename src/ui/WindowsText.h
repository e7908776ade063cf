// Texts cross into the windows from result files as single-byte Windows-1251.
#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

inline QString fromWindows1251(std::string_view bytes)
{
    QStringDecoder decoder("windows-1251");
    // Qt knows the code page only through ICU; without it no result could be shown right.
    if (!decoder.isValid())
        qFatal("Qt offers no Windows-1251 converter");
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
