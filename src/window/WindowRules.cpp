#include "WindowRules.h"

WindowCommandsEnabled windowCommandsEnabled(Qt::WindowStates state)
{
    return {
        .restore = bool(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)),
        .minimise = !(state & Qt::WindowMinimized),
        .maximise = !(state & Qt::WindowMaximized),
    };
}

bool pointerInsidePlot(const QRect &plot, QPoint pixel)
{
    return pixel.x() >= plot.left() && pixel.x() < plot.right() && pixel.y() >= plot.top()
           && pixel.y() < plot.bottom();
}
