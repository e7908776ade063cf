// The main window's decisions that are plain logic, apart from any widget so that they can be
// checked from tables.
#pragma once

#include <QPoint>
#include <QRect>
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

// Whether the pointer at `pixel` is over the plot for the bottom-axis title: the left and top
// frame lines of `plot` count as inside, the right and bottom ones as outside.
bool pointerInsidePlot(const QRect &plot, QPoint pixel);
