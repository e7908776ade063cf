// Whether the viewer can show a window at all: a graphical session whose display answers. Asked
// before the application is made, since Qt ends a process whose platform cannot start with its
// own English words and an abort.
#pragma once

#include <QString>

#include <optional>

// What to tell the user when none of the platforms that Qt would start on (the "-platform"
// argument, QT_QPA_PLATFORM or the session's own, as Qt chooses) can reach its display; nothing
// when one can, or when the platform needs no display.
std::optional<QString> missingGraphicalSession(int argc, char **argv);
