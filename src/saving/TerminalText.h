// Text shown to the user, a terminal's or a window's, made safe to show: a file name or a file's
// content may hold characters that a terminal acts on instead of showing, or bytes that are no
// character at all.
#pragma once

#include <QString>

// The text with every character that a terminal would act on instead of showing written out:
// control characters as "\x1B" (C1 ones, which some terminals take as well, too), the
// direction marks that reorder a line as "\u202E". A file name or a file's content may hold
// them, and printed raw they could clear the screen or forge what a line says. The bytes of a
// name that are not valid in the system's encoding show as "\xC0" (shownFileName). The companion
// prints through it, and the viewer's messages name files through it.
QString terminalText(const QString &text);
