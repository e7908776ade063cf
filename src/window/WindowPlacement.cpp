/*
 * Picks a window's spot from the anchor's frame and the screen's free area: right of the anchor,
 * else left of it, else against the edge with more room.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeBeside(QWidget &window, const QWidget &anchor)
{
    const QScreen *screen = anchor.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = anchor.frameGeometry();
    // Before it is shown the window has no frame yet: it will take one like the anchor's.
    const QSize frame = anchor.frameGeometry().size() - anchor.geometry().size();
    const QSize size = window.size().expandedTo(window.sizeHint()) + frame;
    // The inner max keeps clamp's upper bound from falling below its lower one: a window taller
    // than the room opens at the room's top.
    const int top = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    int left = 0;
    if (beside.right() + 1 + size.width() <= room.right() + 1)
        left = beside.right() + 1;
    else if (beside.left() - size.width() >= room.left())
        left = beside.left() - size.width();
    else if (room.right() - beside.right() >= beside.left() - room.left())
        left = room.right() + 1 - size.width();
    else
        left = room.left();
    window.move(std::max(left, room.left()), top);
}
