// The companion's error stream: messages, each on lines of its own, and on a terminal one
// progress line that is rewritten in place below them. Safe to use from any thread.
#pragma once

#include "TerminalText.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <mutex>

// "Файлы: 120 из 400, 35,2 в секунду, осталось 0:10": done of all, the rate so far and the time
// the rest takes at that rate (none before the first file is done).
QString progressText(int done, int total, std::chrono::milliseconds elapsed);

class Console {
public:
    // `showProgress`: whether the progress line is drawn at all.
    Console(std::FILE *stream, bool showProgress);

    // The text, shown through terminalText, on a line of its own.
    void message(const QString &text);
    void progress(int done, int total, std::chrono::milliseconds elapsed);
    // Leaves the last progress line standing and moves below it.
    void finish();

private:
    void clearLine();

    std::mutex mutex_;
    std::FILE *stream_;
    bool showProgress_;
    QString line_;   // the progress line on the terminal now; empty for none
};
