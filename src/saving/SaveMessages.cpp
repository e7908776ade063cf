/*
 * Builds the Russian sentences shown when a file or folder cannot be written, and the questions
 * asked before replacing or creating one. Paths pass through shownPath, and system error numbers
 * through writeCauseText, so that the same cause reads alike in different messages.
 * keptFileProblem joins the identity check to its message, and installToolkitTranslation loads the
 * Russian texts for the toolkit's own words.
 */
#include "SaveMessages.h"

#include "ExportNames.h"
#include "FailureWords.h"
#include "FileIdentity.h"
#include "LocalFileNames.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cerrno>

namespace {

// "U+00E9", at least four hexadecimal digits, as character tables name code points.
QString codePointName(char32_t character)
{
    // The number is padded with zeros to four digits, and toUpper raises the hexadecimal letters:
    // 0xE9 gives "U+00E9".
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

// The character itself where it can be shown; a lone surrogate or a control character is
// named by its code point alone.
QString characterName(char32_t character)
{
    // Surrogates (D800 to DFFF) and values above 10FFFF are no characters, so they leave the
    // string empty.
    const bool showable = character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
    const QString shown = showable ? QString::fromUcs4(&character, 1) : QString();
    // The empty test must come first, since front() needs at least one element. A tab, being a
    // control character, comes out as "U+0009".
    if (shown.isEmpty() || shown.front().category() == QChar::Other_Control)
        return codePointName(character);
    return QStringLiteral("\"%1\" (%2)").arg(shown, codePointName(character));
}

} // namespace

// The two flags are tested before the number because SafeSaveStream sets them with systemError 0;
// by the number alone, such a failure would fall through to the toolkit's text.
QString saveFailureText(const SaveError &error)
{
    // Where the toolkit refused on its own, its reason is the only one, in its translated words.
    const QString reason = error.notRegularFile     ? notRegularFileText()
                           : error.appeared         ? QStringLiteral("пока шла работа, под этим именем появился другой файл, "
                                                                     "он оставлен как есть")
                           : error.systemError != 0 ? writeCauseText(error.systemError)
                                                    : error.reason;
    // Both texts go into one arg() call, which fills the places in a single pass; with chained
    // calls a "%2" inside a file name would be taken for a place.
    return QStringLiteral("Файл \"%1\" не удалось записать: %2.").arg(shownPath(error.path), reason);
}

QString gifFailureText(const QString &path, const GifError &error)
{
    return QStringLiteral("Файл \"%1\" не записан: рисунок графика не удалось перевести в формат GIF "
                          "(шаг %2, код %3: %4).")
        .arg(shownPath(path), error.step, QString::number(error.code), error.reason);
}

QString screenCopyFailureText(const QString &path)
{
    return QStringLiteral("Файл \"%1\" не записан: изображение графика не удалось скопировать с экрана.")
        .arg(shownPath(path));
}

QString analysisTextFailureText(const QString &path, const TextEncodeError &error)
{
    // The numbers are made strings so that all four values fit the arg() overload that fills every
    // place at once.
    return QStringLiteral("Файл \"%1\" не записан: символ %2 в строке %3 (позиция %4) нельзя записать "
                          "в кодировке Windows-1251. Замените или удалите его и запишите анализ снова.")
        .arg(shownPath(path), characterName(error.character), QString::number(error.lineNumber), QString::number(error.column));
}

QString replaceAppendedQuestion(const QString &path)
{
    return QStringLiteral("К выбранному имени добавлено расширение \".gif\", а файл \"%1\" уже существует. "
                          "Заменить его?")
        .arg(shownPath(path));
}

QString createResultsQuestion(const QString &results, const QString &name, const QString &instead)
{
    // "%1" stands twice, and both places take the results folder.
    return QStringLiteral("Папки для результатов \"%1\" нет, поэтому имя \"%2\" предложено в папке \"%3\".\n\n"
                          "Создать папку \"%1\" и предложить имя в ней?")
        .arg(shownPath(results), name, shownPath(instead));
}

QString folderCreationFailureText(const QString &folder, std::error_code error)
{
    // A file where the folder or one on its way should be is the one cause peculiar to making a
    // folder; the others are those of any write.
    const bool fileInTheWay = error.value() == EEXIST || error.value() == ENOTDIR;
    // writeCauseText has no words for EEXIST and would give only its number.
    const QString reason = fileInTheWay ? QStringLiteral("на её месте или на пути к ней лежит файл, а не папка")
                                        : writeCauseText(error.value());
    return QStringLiteral("Папку \"%1\" не удалось создать: %2.").arg(shownPath(folder), reason);
}

QString folderNotWritableText(const QString &folder, int systemError)
{
    return QStringLiteral("В папку \"%1\" нельзя записывать: %2.").arg(shownPath(folder), writeCauseText(systemError));
}

QString sameFileText(const QString &target, const QString &kept, KeptFileRole role)
{
    const QString what = [role] {
        switch (role) {
        case KeptFileRole::Input:
            return QStringLiteral("файл результатов, который читает этот запуск");
        case KeptFileRole::Shown:
            return QStringLiteral("файл результатов, который показан в окне");
        case KeptFileRole::Compared:
            return QStringLiteral("один из сравниваемых файлов");
        case KeptFileRole::Output:
            return QStringLiteral("другой файл, который записывает этот запуск");
        case KeptFileRole::Catalogued:
            return QStringLiteral("файл результатов из каталога");
        }
        // Q_UNREACHABLE makes arriving here undefined behaviour in a release build, so a new role
        // needs its own case above.
        Q_UNREACHABLE();
    }();
    return QStringLiteral("Файл \"%1\" не записан: это тот же файл, что и \"%2\" (%3), "
                          "а поверх него ничего не записывается.")
        .arg(shownPath(target), shownPath(kept), what);
}

std::optional<QString> keptFileProblem(const QString &target, const KeptFiles &kept)
{
    // The test is whether an index was found, not its value: index 0, the first kept file, is a
    // match too.
    if (const std::optional<qsizetype> same = sameFileIn(target, kept.paths))
        return sameFileText(target, kept.paths[*same], kept.role);
    return std::nullopt;
}

QString fileNameTooLongText(const QString &name)
{
    // The name is shortened for display, but the byte count is that of the whole name. In UTF-8 a
    // Cyrillic letter takes two bytes, so 130 of them make 260 and exceed the limit of 255.
    return QStringLiteral("Имя \"%1\" слишком длинное: в нём %2 байт, а имя файла или папки может занимать "
                          "не больше %3 байт. Выберите имя короче.")
        .arg(shortenedForMessage(name), QString::number(encodedNameSize(name)), QString::number(MaxFileNameBytes));
}

void installToolkitTranslation(QCoreApplication &application)
{
    // Owned by the application, because installTranslator does not take ownership and the
    // translator must outlive its use.
    auto *toolkitTexts = new QTranslator(&application);
    // Where the toolkit keeps its translations, or, for a Qt linked into the program (the Windows
    // build), the translations folder beside the program.
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        // The first folder that holds the translation wins. Where neither does, nothing is
        // installed and the toolkit's texts stay as they are.
        if (toolkitTexts->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(toolkitTexts);
            return;
        }
    }
}
