#include "ConsoleStream.h"

#include <io.h>
#include <windows.h>

namespace {

HANDLE handleOf(std::FILE *stream)
{
    return HANDLE(_get_osfhandle(_fileno(stream)));
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode);
}

constexpr std::array<DWORD, 2> Streams = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};

} // namespace

void writeText(std::FILE *stream, const QString &text)
{
    // What the C runtime holds for the stream goes first, so that the order stays.
    std::fflush(stream);
    const HANDLE handle = handleOf(stream);
    if (!isConsole(handle)) {
        // The C runtime's text mode makes each "\n" a CR LF, as a Windows text file has it.
        std::fputs(text.toUtf8().constData(), stream);
        std::fflush(stream);
        return;
    }
    const auto *units = reinterpret_cast<const wchar_t *>(text.utf16());
    // The console takes at most a few thousand units a call on some systems.
    constexpr qsizetype Chunk = 4096;
    for (qsizetype at = 0; at < text.size();) {
        const DWORD count = DWORD(std::min(Chunk, text.size() - at));
        DWORD written = 0;
        if (!WriteConsoleW(handle, units + at, count, &written, nullptr) || written == 0)
            return;
        at += written;
    }
}

ConsoleControlSequences::ConsoleControlSequences()
{
    for (size_t i = 0; i < Streams.size(); ++i) {
        const HANDLE handle = GetStdHandle(Streams[i]);
        DWORD mode = 0;
        if (!GetConsoleMode(handle, &mode))
            continue;
        kept_[i] = {true, mode};
        SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
}

ConsoleControlSequences::~ConsoleControlSequences()
{
    for (size_t i = 0; i < Streams.size(); ++i) {
        if (kept_[i].console)
            SetConsoleMode(GetStdHandle(Streams[i]), DWORD(kept_[i].mode));
    }
}
