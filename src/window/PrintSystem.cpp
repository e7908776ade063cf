#include "PrintSystem.h"

#include "IppStatusText.h"

#include <QLibrary>

#include <cups/cups.h>

namespace {

// The print service's calls, from its library loaded at the first question to the service rather
// than with the program: the library and the dozen it brings (encryption, Kerberos, service
// discovery) would be loaded before the window's first paint, which needs none of them. Qt's
// print support loads the same library for its jobs, so the answers read here are those it got.
struct CupsCalls {
    decltype(&cupsGetDests2) getDestinations = nullptr;
    decltype(&cupsFreeDests) freeDestinations = nullptr;
    decltype(&cupsLastError) lastError = nullptr;

    bool loaded() const { return getDestinations && freeDestinations && lastError; }
};

const CupsCalls &cups()
{
    static const CupsCalls calls = [] {
        // Stays loaded: a QLibrary unloads only when asked to.
        QLibrary library(QStringLiteral("cups"), 2);
        const auto call = [&library]<typename Call>(Call &into, const char *name) {
            into = reinterpret_cast<Call>(library.resolve(name));
        };
        CupsCalls found;
        call(found.getDestinations, "cupsGetDests2");
        call(found.freeDestinations, "cupsFreeDests");
        call(found.lastError, "cupsLastError");
        return found;
    }();
    return calls;
}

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
    if (!cups().loaded())
        return QStringLiteral("Печать невозможна: в системе нет службы печати (CUPS).") + SaveInstead;
    cups_dest_t *destinations = nullptr;
    const int count = cups().getDestinations(CUPS_HTTP_DEFAULT, &destinations);
    const ipp_status_t status = cups().lastError();
    cups().freeDestinations(count, destinations);
    if (count > 0)
        return std::nullopt;
    if (serviceFailed(status))
        return QStringLiteral("Печать невозможна: %1 (CUPS).").arg(ippStatusText(status)) + SaveInstead;
    return NoPrinterText + SaveInstead;
}

std::optional<QString> lastJobRefused(const QString &printer)
{
    // Without the library no job was handed to the service at all: printSystemUnavailable() said so.
    if (!cups().loaded())
        return std::nullopt;
    const ipp_status_t status = cups().lastError();
    if (!failed(status))
        return std::nullopt;
    return QStringLiteral("Задание печати не принято принтером \"%1\" (%2). Ничего не напечатано.")
        .arg(printer, ippStatusText(status));
}
