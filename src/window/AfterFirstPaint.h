// Work that the first result would otherwise pay for, done once the window is on the screen.
#pragma once

#include <chrono>
#include <functional>

class QWidget;

// How long after the first paint the work waits: the round of events that paints the window and
// what the start itself does next (the About window, a file given to open) go first, so the
// window is on the screen and answers at once; the user, who reads the About window before
// "Data", takes far longer.
inline constexpr std::chrono::milliseconds AfterFirstPaintDelay{200};

// Runs `work` once, AfterFirstPaintDelay after `window`'s first paint.
void runAfterFirstPaint(QWidget &window, std::function<void()> work);
