#include "PrintSystem.h"

#include "IppStatusText.h"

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


} // namespace

std::optional<QString> printSystemUnavailable()
{
    cups_dest_t *destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, destinations);
    if (count > 0)
        return std::nullopt;
    if (serviceFailed(status))
        return QStringLiteral("Печать невозможна: %1 (CUPS).").arg(ippStatusText(status)) + SaveInstead;
    return NoPrinterText + SaveInstead;
}

std::optional<QString> lastJobRefused(const QString &printer)
{
    const ipp_status_t status = cupsLastError();
    if (!failed(status))
        return std::nullopt;
    return QStringLiteral("Задание печати не принято принтером \"%1\" (%2). Ничего не напечатано.")
        .arg(printer, ippStatusText(status));
}
