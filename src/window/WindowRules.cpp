/*
 * Tests the state's bits separately, so a window both maximised and minimised offers restore
 * alone.
 */
#include "WindowRules.h"

WindowCommandsEnabled windowCommandsEnabled(Qt::WindowStates state)
{
    return {
        .restore = bool(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)),
        .minimise = !(state & Qt::WindowMinimized),
        .maximise = !(state & Qt::WindowMaximized),
    };
}
