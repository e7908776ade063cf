/*
 * Turns the two kinds of failure, reading and interpreting, into one Russian sentence that starts
 * with the file's name. A read error is worded by its kind alone. An interpretation error is
 * worded first by what the content turned out to be, and by the failed line only when the content
 * is text of the expected sort.
 */
#include "ReadingMessages.h"

#include "FailureWords.h"
#include "LocalFileNames.h"
#include "TerminalText.h"
#include "Windows1251.h"

#include <QLocale>

namespace {

QString fileNamed(const QString &path)
{
    return QStringLiteral("Файл \"%1\"").arg(terminalText(shownPath(path)));
}

// The bytes are decoded before they are shortened, so the cut is made on characters.
QString shownFound(const std::string &found)
{
    return shortenedForMessage(fromWindows1251(found));
}

} // namespace

QString readFailureText(const QString &path, const ReadError &error)
{
    // There is no default: each case returns, and a kind added without its case would reach
    // Q_UNREACHABLE, which is undefined behaviour.
    switch (error.kind) {
    case ReadError::Kind::CannotOpen:
        // Both values go into one arg call, which fills the places in a single pass: a file named
        // "a%2.txt" keeps its "%2", where chained calls would put the cause there.
        return QStringLiteral("%1 не удалось открыть: %2.").arg(fileNamed(path), readCauseText(error.cause));
    case ReadError::Kind::NotRegularFile:
        return QStringLiteral("%1 не удалось открыть: это не обычный файл, а канал или устройство.")
            .arg(fileNamed(path));
    case ReadError::Kind::TooLarge:
        // The limit counts the text with every line break made CR LF, which may exceed the
        // file's own size.
        return QStringLiteral("%1 слишком велик для файла результатов: его текст с переводами строк "
                              "CR LF не может быть длиннее %2 байт.")
            .arg(fileNamed(path), QLocale().toString(qulonglong(DecodeBuffer::MaxContentSize)));
    case ReadError::Kind::TooManyLines:
        return QStringLiteral("%1 слишком велик для файла результатов: в нём не может быть больше %2 строк.")
            .arg(fileNamed(path), QLocale().toString(qulonglong(DecodeBuffer::MaxLineCount)));
    }
    Q_UNREACHABLE();
}

QString interpretFailureText(const QString &path, const InterpretError &error, ContentKind content)
{
    // Every case but Text returns here, so `error` is not looked at for them.
    switch (content) {
    case ContentKind::Empty:
        return QStringLiteral("%1 не является файлом результатов: в нём нет текста.").arg(fileNamed(path));
    case ContentKind::NotText:
        return QStringLiteral("%1 не является файлом результатов: в нём не текст, а двоичные данные "
                              "(например, рисунок или программа).")
            .arg(fileNamed(path));
    case ContentKind::Picture:
        return QStringLiteral("%1 не является файлом результатов: это рисунок, а не текст.").arg(fileNamed(path));
    case ContentKind::Program:
        return QStringLiteral("%1 не является файлом результатов: это программа, а не текст.").arg(fileNamed(path));
    case ContentKind::Archive:
        return QStringLiteral("%1 не является файлом результатов: это архив, а не текст.").arg(fileNamed(path));
    case ContentKind::PlainText:
        return QStringLiteral("%1 не открыт: файл не зашифрован: похоже, это обычный текст, а не файл результатов.")
            .arg(fileNamed(path));
    case ContentKind::Text:
        break;
    }
    QString expected;
    switch (error.expected) {
    case InterpretError::Expected::Number:
        expected = QStringLiteral("число");
        break;
    case InterpretError::Expected::SolutionsInteger:
        expected = QStringLiteral("целое число решений в знаках с 4-го по 10-й");
        break;
    case InterpretError::Expected::ErrorsInteger:
        expected = QStringLiteral("целое число ошибок в знаках с 11-го по 17-й");
        break;
    }
    // One call again, since the found text comes from the file and may itself hold "%4". The line
    // number is written without the digit grouping that the limits above get from the locale.
    return QStringLiteral("%1 не похож на файл результатов: в строке %2 стоит \"%3\", а ожидалось %4.")
        .arg(fileNamed(path), QString::number(error.lineNumber), shownFound(error.found), expected);
}
