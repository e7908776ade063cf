#include "Messages.h"

#include "ExportNames.h"
#include "Windows1251.h"

#include <QFile>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cerrno>
#include <optional>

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

// The system's reasons that reading and writing share, in the user's words; none for the others.
std::optional<QString> sharedCauseText(int systemError)
{
    switch (systemError) {
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case ENOTDIR:
        return QStringLiteral("одна из папок пути на самом деле не папка");
    case ENAMETOOLONG:
        return QStringLiteral("имя слишком длинное");
    case ELOOP:
        return QStringLiteral("символические ссылки на пути ведут по кругу");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят другой программой");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("за именем нет доступного устройства");
    case EINVAL:
        return QStringLiteral("такое имя не годится для этого диска");
    case ESTALE:
        return QStringLiteral("ссылка на этот файл на сетевом диске устарела");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    default:
        return std::nullopt;
    }
}

// Any other reason by its number, so that no message mixes the system's English into a Russian
// sentence.
QString otherCauseText(int systemError)
{
    return QStringLiteral("система сообщила об ошибке с кодом %1").arg(systemError);
}

// Why a file could not be read: the common causes by name.
QString readCauseText(const std::error_code &cause)
{
    switch (cause.value()) {
    case ENOENT:
        return QStringLiteral("такого файла нет");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права читать его");
    case EFBIG:
    case EOVERFLOW:
        return QStringLiteral("он слишком велик");
    case EIO:
        return QStringLiteral("диск не дал прочитать его");
    default:
        return sharedCauseText(cause.value()).value_or(otherCauseText(cause.value()));
    }
}

// Why a file could not be written: the common causes by name.
QString writeCauseText(int systemError)
{
    switch (systemError) {
    case ENOENT:
        return QStringLiteral("такой папки нет");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права записывать туда");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOSPC:
        return QStringLiteral("на диске не осталось места");
    case EDQUOT:
        return QStringLiteral("исчерпана отведённая на диске квота");
    case EFBIG:
        return QStringLiteral("файл слишком велик для этого диска");
    case EIO:
        return QStringLiteral("диск не дал записать его");
    default:
        return sharedCauseText(systemError).value_or(otherCauseText(systemError));
    }
}

} // namespace

QString readFailureText(const QString &path, const ReadError &error)
{
    switch (error.kind) {
    case ReadError::Kind::CannotOpen:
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
    return QStringLiteral("%1 не похож на файл результатов: в строке %2 стоит \"%3\", а ожидалось %4.")
        .arg(fileNamed(path), QString::number(error.lineNumber), shownFound(error.found), expected);
}

QString saveFailureText(const SaveError &error)
{
    // Where the toolkit refused on its own, its reason is the only one, in its translated words.
    const QString reason = error.systemError != 0 ? writeCauseText(error.systemError) : error.reason;
    return QStringLiteral("Файл \"%1\" не удалось записать: %2.").arg(error.path, reason);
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

QString createResultsQuestion(const QString &results, const QString &name, const QString &instead)
{
    return QStringLiteral("Папки для результатов \"%1\" нет, поэтому имя \"%2\" предложено в папке \"%3\".\n\n"
                          "Создать папку \"%1\" и предложить имя в ней?")
        .arg(results, name, instead);
}

QString folderCreationFailureText(const QString &folder, std::error_code error)
{
    // A file where the folder or one on its way should be is the one cause peculiar to making a
    // folder; the others are those of any write.
    const bool fileInTheWay = error.value() == EEXIST || error.value() == ENOTDIR;
    const QString reason = fileInTheWay ? QStringLiteral("на её месте или на пути к ней лежит файл, а не папка")
                                        : writeCauseText(error.value());
    return QStringLiteral("Папку \"%1\" не удалось создать: %2.").arg(folder, reason);
}

QString folderNotWritableText(const QString &folder, int systemError)
{
    return QStringLiteral("В папку \"%1\" нельзя записывать: %2.").arg(folder, writeCauseText(systemError));
}

QString fileNameTooLongText(const QString &name)
{
    return QStringLiteral("Имя \"%1\" слишком длинное: в нём %2 байт, а имя файла или папки может занимать "
                          "не больше %3 байт. Выберите имя короче.")
        .arg(shortened(name), QString::number(encodedNameSize(name)), QString::number(MaxFileNameBytes));
}

void installToolkitTranslation(QCoreApplication &application)
{
    auto *toolkitTexts = new QTranslator(&application);
    if (toolkitTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTexts);
}
