// Copies a rectangle of the screen's pixels, as they are displayed at this moment: whatever lies
// over the area (another window, a menu, a tooltip) is in the copy.
#pragma once

#include <QImage>
#include <QRect>

// Returns the screen's content of screenRect (global coordinates in device-independent pixels)
// as an RGB32 image of exactly screenRect.width() by screenRect.height() pixels. Where the screen
// is scaled (device pixel ratio above 1) the larger device-pixel grab is sampled down, each picture
// pixel a copy of one screen pixel; parts of the rectangle that lie outside every screen are black.
// Returns a null image where the platform gives no access to the screen's pixels (the offscreen
// and minimal platforms, Wayland) or the rectangle is empty: the caller then draws the picture
// itself. Needs a QGuiApplication.
QImage CaptureScreenRect(const QRect &screenRect);
