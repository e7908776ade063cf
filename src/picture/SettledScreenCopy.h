// A copy of the screen taken once the window system has drawn again what a closed window covered.
// A window that has just closed (a dialog above all) may still show on the screen for a while: a
// compositing window manager draws the screen at its own pace, and without one the program's own
// repaint of the uncovered part comes only after the window system has told it so. The content's
// own drawing says what the screen will show there; the copy is taken again until it does.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <chrono>
#include <functional>

// The screen's content of `screenRect` (as CaptureScreenRect gives it), taken when, within the
// part `closed` of it (global coordinates) where windows closed a moment ago, it equals `drawn`:
// the content's own drawing, the size of screenRect. Handles waiting events between copies, for at
// most `patience`; then the last copy stands, so that whatever else lies over the area (another
// window, a menu) is in it. A null image where the screen cannot be copied.
QImage settledScreenCopy(const QRect &screenRect, const QRegion &closed, const std::function<QImage()> &drawn,
                         std::chrono::milliseconds patience = std::chrono::milliseconds(1000));
