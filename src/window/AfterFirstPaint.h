// Work that the first result would otherwise pay for, done once the window is on the screen.
#pragma once

#include <functional>

class QWidget;

// Runs `work` once, as soon as the events waiting after `window`'s first paint are handled: the
// window shows without waiting for it, and the user, who has yet to pass the About window before
// "Data", never does either.
void runAfterFirstPaint(QWidget &window, std::function<void()> work);
