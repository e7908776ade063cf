#include "ConsoleStream.h"

void writeText(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// A terminal draws the control sequences as it is.
ConsoleControlSequences::ConsoleControlSequences() = default;
ConsoleControlSequences::~ConsoleControlSequences() = default;
