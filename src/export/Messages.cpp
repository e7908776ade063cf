#include "Messages.h"

#include "ExportNames.h"
#include "Windows1251.h"

#include <QFile>
#include <QLocale>

namespace {

QString fileNamed(const QString &path)
{
    return QStringLiteral("Файл \"%1\"").arg(path);
}

// A found text or a name is shown whole up to this many characters, so that a long one keeps the
// message readable; what is cut is marked.
constexpr qsizetype ShownFoundLength = 60;

QString shortened(const QString &text)
{
    return text.size() <= ShownFoundLength ? text : text.left(ShownFoundLength) + QChar(0x2026);
}

QString shownFound(const std::string &found)
{
    return shortened(fromWindows1251(found));
}

// "U+00E9", at least four hexadecimal digits, as character tables name code points.
QString codePointName(char32_t character)
{
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

// The character itself where it can be shown; a lone surrogate or a control character is
// named by its code point alone.
QString characterName(char32_t character)
{
    const bool showable = character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
    const QString shown = showable ? QString::fromUcs4(&character, 1) : QString();
    if (shown.isEmpty() || shown.front().category() == QChar::Other_Control)
        return codePointName(character);
    return QStringLiteral("\"%1\" (%2)").arg(shown, codePointName(character));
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

QString saveFailureText(const SaveError &error)
{
    return QStringLiteral("Файл \"%1\" не удалось записать: %2.").arg(error.path, error.reason);
}

QString gifFailureText(const QString &path, const GifError &error)
{
    return QStringLiteral("Файл \"%1\" не записан: рисунок графика не удалось перевести в формат GIF "
                          "(шаг %2, код %3: %4).")
        .arg(path, error.step, QString::number(error.code), error.reason);
}

QString screenCopyFailureText(const QString &path)
{
    return QStringLiteral("Файл \"%1\" не записан: изображение графика не удалось скопировать с экрана.")
        .arg(path);
}

QString analysisTextFailureText(const QString &path, const TextEncodeError &error)
{
    return QStringLiteral("Файл \"%1\" не записан: символ %2 в строке %3 (позиция %4) нельзя записать "
                          "в кодировке Windows-1251. Замените или удалите его и запишите анализ снова.")
        .arg(path, characterName(error.character), QString::number(error.lineNumber), QString::number(error.column));
}

QString replaceAppendedQuestion(const QString &path)
{
    return QStringLiteral("К выбранному имени добавлено расширение \".gif\", а файл \"%1\" уже существует. "
                          "Заменить его?")
        .arg(path);
}

QString fileNameTooLongText(const QString &name)
{
    return QStringLiteral("Имя \"%1\" слишком длинное: в нём %2 байт, а имя файла или папки может занимать "
                          "не больше %3 байт. Выберите имя короче.")
        .arg(shortened(name), QString::number(QFile::encodeName(name).size()), QString::number(MaxFileNameBytes));
}
