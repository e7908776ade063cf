#include "PrintSystem.h"

#include <cups/cups.h>

namespace {

bool failed(ipp_status_t status)
{
    return status >= IPP_STATUS_ERROR_BAD_REQUEST;
}

// A failure of the service itself, as against an answer it gave: no service answered at all
// (which the library tells as the service unavailable) or the service failed within.
bool serviceFailed(ipp_status_t status)
{
    return status >= IPP_STATUS_ERROR_INTERNAL;
}

// The service's own words for its last answer, which it gives in the user's language where it can.
QString serviceReason()
{
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

std::optional<QString> printSystemUnavailable()
{
    cups_dest_t *destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    const ipp_status_t status = cupsLastError();
    const QString reason = serviceReason();
    cupsFreeDests(count, destinations);
    if (count > 0)
        return std::nullopt;
    const QString instead = QStringLiteral("\n\nОтчет можно сохранить в PDF-файл: \"Save\" → \"Report\".");
    if (serviceFailed(status))
        return QStringLiteral("Печать невозможна: служба печати (CUPS) недоступна (%1).").arg(reason) + instead;
    return QStringLiteral("Печать невозможна: в системе не установлен ни один принтер.") + instead;
}

std::optional<QString> lastJobRefused(const QString &printer)
{
    if (!failed(cupsLastError()))
        return std::nullopt;
    return QStringLiteral("Задание печати не принято принтером \"%1\" (%2). Ничего не напечатано.")
        .arg(printer, serviceReason());
}
