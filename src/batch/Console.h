// The companion's error stream: messages, each on lines of its own, and on a terminal one
// progress line that is rewritten in place below them. Safe to use from any thread.
#pragma once

#include <QString>

#include <chrono>
#include <cstdio>
#include <mutex>

// The text with every character that a terminal would act on instead of showing it written out:
// control characters as "\x1B" (C1 ones, which some terminals take as well, too), the
// direction marks that reorder a line as "\u202E". A file name or a file's content may hold them,
// and printed raw they could clear the screen or forge what a line says. The bytes of a name that
// are not valid in the system's encoding show as "\xC0" (shownFileName).
QString terminalText(const QString &text);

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
