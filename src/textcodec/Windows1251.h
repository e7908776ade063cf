// Windows-1251, the code page of every text that crosses between the program and its files:
// result files are read in it and the analysis text is written in it.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>
#include <string_view>

// Converters for the code page. Qt knows it only through ICU; without it no result could be read
// and no analysis written, so its absence ends the program. The Windows build's Qt has no ICU:
// there the table below comes from the system's own code page 1251 instead.
QStringDecoder windows1251Decoder();
QStringEncoder windows1251Encoder();

// What one byte of the code page reads as, and whether that character writes back as the byte.
struct CodePageByte {
    char16_t character;
    bool writesBack;
};
// From Qt's converters, or on Windows from MultiByteToWideChar and WideCharToMultiByte.
CodePageByte readWindows1251Byte(unsigned char byte);

// The code page as two tables, taken once from readWindows1251Byte, so that a text of any length is
// converted in one pass of lookups with no converter to set up per piece.
class Windows1251Table {
public:
    static const Windows1251Table &instance();

    char16_t character(unsigned char byte) const { return characters_[byte]; }
    // The byte of each character (indexed by it), or NoByte where the code page cannot hold it. A
    // character holds a byte only when that byte reads back as the character, so nothing is ever
    // replaced by a substitute or a look-alike.
    static constexpr std::int16_t NoByte = -1;
    const std::int16_t *bytes() const { return bytes_.data(); }

private:
    Windows1251Table();

    std::array<char16_t, 256> characters_{};
    std::array<std::int16_t, 0x10000> bytes_{};
};

QString fromWindows1251(std::string_view bytes);
