#include "FailureWords.h"

#include <cerrno>
#include <optional>

namespace {

// A found text or a name is shown whole up to this many characters, so that a long one keeps the
// message readable; what is cut is marked.
constexpr qsizetype ShownFoundLength = 60;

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
#ifdef ESTALE   // not among the Windows C runtime's numbers
    case ESTALE:
        return QStringLiteral("ссылка на этот файл на сетевом диске устарела");
#endif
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

} // namespace

QString shortenedForMessage(const QString &text)
{
    return text.size() <= ShownFoundLength ? text : text.left(ShownFoundLength) + QChar(0x2026);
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
#ifdef EDQUOT   // not among the Windows C runtime's numbers
    case EDQUOT:
        return QStringLiteral("исчерпана отведённая на диске квота");
#endif
    case EFBIG:
        return QStringLiteral("файл слишком велик для этого диска");
    case EIO:
        return QStringLiteral("диск не дал записать его");
    case EISDIR:
        return folderInPlaceText();
    default:
        return sharedCauseText(systemError).value_or(otherCauseText(systemError));
    }
}
