// The code page through the system's converters, for the Windows build, whose Qt has no ICU.
#include "Windows1251.h"

#include <QtGlobal>

#include <windows.h>

CodePageByte readWindows1251Byte(unsigned char byte)
{
    constexpr UINT CodePage = 1251;
    const char raw = char(byte);
    wchar_t character = 0;
    if (MultiByteToWideChar(CodePage, 0, &raw, 1, &character, 1) != 1)
        qFatal("Windows-1251 byte %d does not read as one character", int(byte));
    // No best fit: a character writes back only as the byte it was read from, never as a
    // look-alike or the default character.
    char back = 0;
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, &character, 1, &back, 1, nullptr, &usedDefault);
    return {char16_t(character), written == 1 && !usedDefault && back == raw};
}
