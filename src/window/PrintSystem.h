// What the system's print service (CUPS) says about printing, in the program's words. Qt prints
// through the same service without passing on its answers; they are read here.
#pragma once

#include <QString>

#include <optional>

// Why nothing can be printed now: no printer set up, or the print service out of reach. Nothing
// when there is a printer.
std::optional<QString> printSystemUnavailable();
// Why the job just handed to the print service for `printer` was not taken, from the service's
// answer to it; nothing when it was taken. Valid right after the job was handed over, before
// any other call to the service on this thread.
std::optional<QString> lastJobRefused(const QString &printer);
