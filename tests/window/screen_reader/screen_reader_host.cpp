// The viewer as a screen reader meets it, for a test that reads it through the system's
// accessibility bus: both windows, a sample result loaded through "Data", the main window active
// and its chart focused. It says "ready" on its output when it is so, and then presses a key on
// the chart for each key name that arrives on its input (Left, Right, Home, End), answering
// "pressed" after each; it ends with its input.
#include "ResultFiles.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

const QHash<QString, Qt::Key> Keys{
    {QStringLiteral("Left"), Qt::Key_Left},
    {QStringLiteral("Right"), Qt::Key_Right},
    {QStringLiteral("Home"), Qt::Key_Home},
    {QStringLiteral("End"), Qt::Key_End},
};

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAMPLE\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    const QString sample = QString::fromLocal8Bit(argv[1]);
    const QString path = writeResultFile(dir, sample + QStringLiteral(".krp"), sampleLines(sample));

    WindowFixture windows;
    if (const QString failure = windows.showLoaded(path); !failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    windows.form.activateWindow();
    ResultChart &chart = *windows.form.Chart5sec;
    chart.setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return chart.hasFocus(); })) {
        std::fprintf(stderr, "the chart never got the focus\n");
        return 1;
    }
    say("ready");

    QTextStream input(stdin);
    QSocketNotifier lines(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lines, &QSocketNotifier::activated, &application, [&] {
        QString line;
        if (!input.readLineInto(&line)) {
            QApplication::quit();
            return;
        }
        const auto key = Keys.constFind(line.trimmed());
        if (key == Keys.constEnd()) {
            std::fprintf(stderr, "no such key: %s\n", qPrintable(line));
            QApplication::exit(2);
            return;
        }
        // Through the window, which hands the key to its focused widget as the window system does.
        QTest::keyClick(windows.form.windowHandle(), *key);
        say("pressed");
    });
    return QApplication::exec();
}
