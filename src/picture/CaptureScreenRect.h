// Copies a rectangle of the screen's pixels, as they are displayed at this moment: whatever lies
// over the area (another window, a menu, a tooltip) is in the copy.
#pragma once

#include <QImage>
#include <QRect>

// Returns the screen's content of screenRect (global coordinates in device-independent pixels)
// as an RGB32 image of exactly screenRect.width() by screenRect.height() pixels. Where the screen
// is scaled (device pixel ratio above 1) the larger device-pixel grab is sampled down, each picture
// pixel a copy of one screen pixel; parts of the rectangle that lie outside every screen are black.
// Returns a null image where the copy fails or the rectangle is empty. Needs a QGuiApplication.
QImage CaptureScreenRect(const QRect &screenRect);

// Whether the platform lets a program read the screen's pixels at all: not on the offscreen and
// minimal platforms, under Wayland or under Xwayland, where the caller draws the picture itself
// instead.
bool screenPixelsReadable();

// Whether every pixel of a picture has one colour (false for a null one). A screen copy of that
// kind, of a chart that draws more than one colour, is a copy the window system left blank.
bool isOneColour(const QImage &picture);
