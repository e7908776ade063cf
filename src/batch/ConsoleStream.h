// The companion's text to its output and error streams. A console on Windows takes the text
// through its wide output, which shows every letter whatever the console's code page; a file or
// a pipe there gets UTF-8. Elsewhere the text goes as the locale's bytes.
#pragma once

#include <QString>

#include <array>
#include <cstdio>

// Writes the whole text to the stream (stdout or stderr) and flushes it.
void writeText(std::FILE *stream, const QString &text);

// While it lives, a console on Windows draws the control sequences of the progress line; the
// console's modes are given back when it goes. Nothing elsewhere.
class ConsoleControlSequences {
public:
    ConsoleControlSequences();
    ~ConsoleControlSequences();
    ConsoleControlSequences(const ConsoleControlSequences &) = delete;
    ConsoleControlSequences &operator=(const ConsoleControlSequences &) = delete;

private:
    struct Kept {
        bool console = false;
        unsigned long mode = 0;
    };
    std::array<Kept, 2> kept_;   // the output's and the error stream's
};
