/*
 * Builds the Russian sentences for failed saves and for the question before a file is replaced.
 * The functions keep no state and show nothing themselves; a character that cannot be encoded is
 * first turned into a readable name by the two helpers.
 */
#include "SaveMessages.h"

namespace {

// "U+00E9", at least four hexadecimal digits, as character tables name code points.
QString codePointName(char32_t character)
{
    // Pads to four digits and lets longer values grow: 0xE9 gives "U+00E9", 0x1F600 gives
    // "U+1F600".
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

// The character itself where it can be shown; a lone surrogate or a control character is
// named by its code point alone.
QString characterName(char32_t character)
{
    // Surrogates (D800 to DFFF) and values above 10FFFF are no characters, so they never reach
    // fromUcs4.
    const bool showable = character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
    const QString shown = showable ? QString::fromUcs4(&character, 1) : QString();
    // The empty test must come first, since front() needs a character to look at.
    if (shown.isEmpty() || shown.front().category() == QChar::Other_Control)
        return codePointName(character);
    return QStringLiteral("\"%1\" (%2)").arg(shown, codePointName(character));
}

} // namespace

QString saveFailureText(const SaveError &error)
{
    return QStringLiteral("Файл \"%1\" не удалось записать: %2.").arg(error.path, error.reason);
}

QString gifFailureText(const QString &path, const GifError &error)
{
    // One arg() call with all the strings fills the places in a single pass, so a "%2" inside the
    // path stays as it is.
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
