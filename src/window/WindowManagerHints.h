// What the window manager is told beyond what the toolkit tells it, where a window manager reads
// a window's frame from other hints than the Motif hints the toolkit sets.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The window type that gets a fixed dialog (title and close button only, no minimise or maximise)
// from the window manager of that name; empty where the toolkit's own hints do. Openbox ignores
// the Motif hints for the minimise button and leaves it out only for menu and toolbar windows.
QByteArray closeOnlyDialogType(const QString &windowManagerName);

// Gives the created, not yet shown dialog the window type above under the running X window
// manager; changes nothing elsewhere.
void askForCloseOnlyFrame(QWidget &dialog);

// Whether a pointer button is held anywhere on the X screen: a window manager may be dragging a
// frame, and then takes no size from the program. Where that cannot be told, whether one is held
// over the program's own windows.
bool pointerButtonHeld();
