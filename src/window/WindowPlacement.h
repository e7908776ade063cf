// Where a window of our own opens: beside the main window, not over it, on the main window's screen.
#pragma once

class QWidget;

// Moves `window`, not yet shown, to the right of `anchor` where it fits on the screen, otherwise
// to its left, otherwise to the side of the screen with more room, covering as little as can be.
void placeBeside(QWidget &window, const QWidget &anchor);
