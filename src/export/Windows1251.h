// Windows-1251, the code page of every text that crosses between the program and its files:
// result files are read in it and the analysis text is written in it.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <string_view>

// Converters for the code page. Qt knows it only through ICU; without it no result could be read
// and no analysis written, so its absence ends the program.
QStringDecoder windows1251Decoder();
QStringEncoder windows1251Encoder();

QString fromWindows1251(std::string_view bytes);
