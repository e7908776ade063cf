// The main window's decisions that are plain logic, apart from any widget so that they can be
// checked from tables.
#pragma once

#include <Qt>

// Which window commands of the window menu can be chosen in a window state: restore from
// maximised, minimised or full screen; minimise unless minimised; maximise unless maximised.
struct WindowCommandsEnabled {
    bool restore = false;
    bool minimise = false;
    bool maximise = false;
    friend bool operator==(const WindowCommandsEnabled &, const WindowCommandsEnabled &) = default;
};
WindowCommandsEnabled windowCommandsEnabled(Qt::WindowStates state);
