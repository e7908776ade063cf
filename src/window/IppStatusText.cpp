/*
 * Maps an IPP status to a short Russian phrase through one switch, grouping codes that mean the
 * same to the user. It keeps no state and asks CUPS nothing, so the caller must pass the status it
 * received. Statuses without a case leave the switch and are given by number.
 */
#include "IppStatusText.h"

#include <cups/ipp.h>

QString ippStatusText(int status)
{
    // The cast lets a plain int be compared with CUPS's enumerators; a number that matches none of
    // them goes to the default.
    switch (static_cast<ipp_status_t>(status)) {
    case IPP_STATUS_ERROR_BAD_REQUEST:
        return QStringLiteral("служба печати не приняла запрос");
    case IPP_STATUS_ERROR_FORBIDDEN:
    // These two refuse the user's rights, whereas the next pair lacks a completed login, so the
    // phrases differ in what the user can do.
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return QStringLiteral("нет прав печатать на этом принтере");
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("служба печати требует войти под именем и паролем");
    case IPP_STATUS_ERROR_NOT_POSSIBLE:
        return QStringLiteral("принтер не может выполнить это задание");
    case IPP_STATUS_ERROR_TIMEOUT:
        return QStringLiteral("служба печати не дождалась задания");
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
        return QStringLiteral("такого принтера нет в службе печати");
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
    case IPP_STATUS_ERROR_REQUEST_VALUE:
        return QStringLiteral("задание слишком велико для принтера");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR:
    case IPP_STATUS_ERROR_DOCUMENT_UNPRINTABLE:
        return QStringLiteral("принтер не может напечатать документ в этом виде");
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES:
    case IPP_STATUS_ERROR_CONFLICTING:
        return QStringLiteral("принтер не поддерживает выбранные настройки печати");
    case IPP_STATUS_ERROR_ACCOUNT_INFO_NEEDED:
    case IPP_STATUS_ERROR_ACCOUNT_CLOSED:
    case IPP_STATUS_ERROR_ACCOUNT_LIMIT_REACHED:
    case IPP_STATUS_ERROR_ACCOUNT_AUTHORIZATION_FAILED:
        return QStringLiteral("учетная запись печати не позволяет печатать");
    case IPP_STATUS_ERROR_INTERNAL:
        return QStringLiteral("внутренняя ошибка службы печати");
    case IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED:
        return QStringLiteral("служба печати не поддерживает такой запрос");
    // CUPS also reports this status when it cannot connect to its scheduler, hence a phrase that
    // covers both a stopped and a silent service.
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QStringLiteral("служба печати не запущена или не отвечает");
    case IPP_STATUS_ERROR_DEVICE:
        return QStringLiteral("ошибка принтера");
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
    // Only this group advises printing again later, as its causes are passing load or a temporary
    // fault.
    case IPP_STATUS_ERROR_TOO_MANY_DOCUMENTS:
        return QStringLiteral("принтер или служба печати сейчас заняты, повторите печать позже");
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("принтер сейчас не принимает задания");
    case IPP_STATUS_ERROR_JOB_CANCELED:
        return QStringLiteral("задание отменено");
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return QStringLiteral("принтер отключен");
    case IPP_STATUS_ERROR_CUPS_PKI:
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
        return QStringLiteral("не удалось установить защищенное соединение со службой печати");
    // Leaves the switch for the numbered phrase below, so that each status gets some text.
    default:
        break;
    }
    // Four hexadecimal digits, padded with zeros: 1036, the unsupported URI scheme, has no case
    // and reads 0x040c. Success is not told apart: status 0 would read as error 0x0000, so call
    // this only for failures.
    return QStringLiteral("служба печати ответила кодом ошибки 0x%1").arg(status, 4, 16, QLatin1Char('0'));
}
