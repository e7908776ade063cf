#include "PrintSystem.h"

#include <QPrinterInfo>

// Windows' print spooler is reached through Qt alone: it lists the printers, and a job it does
// not take leaves the printer in its error state, which the caller reads.

std::optional<QString> printSystemUnavailable()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return std::nullopt;
    return NoPrinterText + SaveInstead;
}

std::optional<QString> lastJobRefused(const QString &)
{
    return std::nullopt;
}
