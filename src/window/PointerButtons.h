// Whether the user holds a pointer button, wherever the pointer is.
#pragma once

// Whether a pointer button is held anywhere on the screen: a window manager may be dragging a
// frame, and then takes no size from the program. Where that cannot be told, whether one is held
// over the program's own windows.
bool pointerButtonHeld();
