// The print service's answers (IPP status codes, as CUPS gives them) in the user's words. CUPS's
// own text for its last answer is English and, where no scheduler runs, the system's error of the
// connection it tried ("Bad file descriptor"), which tells the user nothing true.
#pragma once

#include <QString>

// What `status` (an IPP status code: client errors from 0x0400, server errors from 0x0500, CUPS's
// own from 0x1000) says, as a phrase that follows a colon or stands in brackets; one that is not
// named here is given with its number.
QString ippStatusText(int status);
