/*
 * Keeps one progress line below the messages on a stream. `line_` mirrors what the terminal shows,
 * so a message can erase that line, print itself and draw it again, all under one mutex.
 */
#include "Console.h"

#include "ConsoleStream.h"
#include "ProgramIdentity.h"

#include <QLocale>

QString progressText(int done, int total, std::chrono::milliseconds elapsed)
{
    const double seconds = double(elapsed.count()) / 1000.0;
    const double rate = seconds > 0 ? done / seconds : 0;
    QString text = QStringLiteral("Файлы: %1 из %2").arg(done).arg(total);
    // Without a rate the division below would be by zero.
    if (done == 0 || rate <= 0)
        return text;
    // Rounded to the nearest second: 3 of 10 in 2 s is 1.5 a second, 7 / 1.5 + 0.5 = 5.17, shown
    // as 0:05.
    const long long left = static_cast<long long>((total - done) / rate + 0.5);
    return text + QStringLiteral(", %1 в секунду, осталось %2:%3")
                      .arg(QLocale().toString(rate, 'f', 1))
                      .arg(left / 60)
                      .arg(left % 60, 2, 10, QLatin1Char('0'));
}

Console::Console(std::FILE *stream, bool showProgress)
    : stream_(stream)
    , showProgress_(showProgress)
{
}

// Takes no lock itself: the caller already holds `mutex_`, which cannot be locked twice.
void Console::clearLine()
{
    if (line_.isEmpty())
        return;
    // Back to the line's start, and the line erased.
    writeText(stream_, QStringLiteral("\r\033[K"));
    line_.clear();
}

void Console::message(const QString &text)
{
    const std::lock_guard lock(mutex_);
    // Copied first, since clearLine empties `line_`.
    const QString shown = line_;
    clearLine();
    writeText(stream_, QStringLiteral("%1: %2\n").arg(QString::fromLatin1(CompanionName), terminalText(text)));
    if (!shown.isEmpty()) {
        writeText(stream_, shown);
        line_ = shown;
    }
}

void Console::progress(int done, int total, std::chrono::milliseconds elapsed)
{
    if (!showProgress_)
        return;
    const std::lock_guard lock(mutex_);
    clearLine();
    line_ = progressText(done, total, elapsed);
    writeText(stream_, line_);
}

void Console::finish()
{
    const std::lock_guard lock(mutex_);
    if (line_.isEmpty())
        return;
    writeText(stream_, QStringLiteral("\n"));
    // Forgotten here, so that a later message neither erases nor repeats it.
    line_.clear();
}
