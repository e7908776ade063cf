// Qt's own diagnostics are English lines for developers ("QStandardPaths: XDG_RUNTIME_DIR not
// set…" on every start without that variable): they never reach the user. A warning tells the
// user nothing and is dropped; a critical or fatal one is told in the program's words, without
// Qt's text, which may hold a hostile name's escape sequences. A developer who sets
// QT_LOGGING_RULES gets Qt's lines as Qt prints them.
#pragma once

// Installs the handler for the whole process; call it first in main(), before the application
// object, whose making may already speak. `program` heads the lines told.
void keepToolkitDiagnosticsFromUser(const char *program);
