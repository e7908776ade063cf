#include "LoadFailure.h"

#include "WindowsText.h"

#include <QLocale>

namespace {

QString fileNamed(const QString &path)
{
    return QStringLiteral("Файл \"%1\"").arg(path);
}

// A found text is shown whole up to this many characters, so that a long line keeps the message
// readable; what is cut is marked.
constexpr qsizetype ShownFoundLength = 60;

QString shownFound(const std::string &found)
{
    const QString text = fromWindows1251(found);
    return text.size() <= ShownFoundLength ? text : text.left(ShownFoundLength) + QChar(0x2026);
}

} // namespace

QString readFailureText(const QString &path, const ReadError &error)
{
    switch (error.kind) {
    case ReadError::Kind::CannotOpen:
        return QStringLiteral("%1 не удалось открыть: %2.")
            .arg(fileNamed(path), QString::fromLocal8Bit(error.reason));
    case ReadError::Kind::TooLarge:
        // The limit counts the text with every line break made CR LF, which may exceed the
        // file's own size.
        return QStringLiteral("%1 слишком велик для файла результатов: его текст с переводами строк "
                              "CR LF не может быть длиннее %2 байт.")
            .arg(fileNamed(path), QLocale().toString(qulonglong(DecodeBuffer::MaxContentSize)));
    }
    Q_UNREACHABLE();
}

QString interpretFailureText(const QString &path, const InterpretError &error)
{
    QString expected;
    switch (error.expected) {
    case InterpretError::Expected::Number:
        expected = QStringLiteral("число с десятичным разделителем \"%1\", принятым в настройках системы")
                       .arg(QChar::fromLatin1(error.decimalSeparator));
        break;
    case InterpretError::Expected::SolutionsInteger:
        expected = QStringLiteral("целое число решений в знаках с 4-го по 10-й");
        break;
    case InterpretError::Expected::ErrorsInteger:
        expected = QStringLiteral("целое число ошибок в знаках с 11-го по 17-й");
        break;
    }
    return QStringLiteral("%1 не похож на файл результатов: в строке %2 стоит \"%3\", а ожидалось %4.")
        .arg(fileNamed(path), QString::number(error.lineNumber), shownFound(error.found), expected);
}
