// What both screen-reader hosts do once their window is ready: say "ready" on the output, then
// press a key in the window for each key name that arrives on the input (Left, Right, Up, Down,
// Home, End), answering "pressed" after each, and end the event loop with the input.
#pragma once

#include <QApplication>
#include <QHash>
#include <QSocketNotifier>
#include <QTest>
#include <QTextStream>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <unistd.h>

inline void sayToTest(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Says "ready" and runs the event loop, pressing keys in `window` as they are asked for; gives
// the loop's exit code.
inline int pressKeysFromInput(QApplication &application, QWindow *window)
{
    static const QHash<QString, Qt::Key> keys{
        {QStringLiteral("Left"), Qt::Key_Left}, {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},     {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home}, {QStringLiteral("End"), Qt::Key_End},
    };
    sayToTest("ready");
    QTextStream input(stdin);
    QSocketNotifier lines(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lines, &QSocketNotifier::activated, &application, [&] {
        QString line;
        if (!input.readLineInto(&line)) {
            QApplication::quit();
            return;
        }
        const auto key = keys.constFind(line.trimmed());
        if (key == keys.constEnd()) {
            std::fprintf(stderr, "no such key: %s\n", qPrintable(line));
            QApplication::exit(2);
            return;
        }
        // Through the window, which hands the key to its focused widget as the window system does.
        QTest::keyClick(window, *key);
        sayToTest("pressed");
    });
    return QApplication::exec();
}
