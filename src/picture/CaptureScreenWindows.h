// The chart copy on Windows: the screen's own pixels, read from the drawing context of the whole
// screen at the place where the window system shows a part of a window.
#pragma once

#include <QImage>
#include <QRect>

class QWindow;

// Returns the screen's pixels over `inClient`, a rectangle of `window`'s client area in
// device-independent pixels, as an RGB32 image of inClient's size (a scaled screen's device pixels
// sampled down, each picture pixel a copy of one screen pixel). The place is the client area's
// on the screen as the window system has it, whatever frame is drawn around it. Whatever lies over
// the area is in the copy, but not a window that has just been closed: the copy is taken once the
// window has repainted and two copies in a row are alike. Null where the screen cannot be read.
QImage CaptureWindowAreaFromScreen(const QWindow &window, const QRect &inClient);
