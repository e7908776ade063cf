#include "IntervalKeys.h"

#include <algorithm>

std::optional<int> barSelectedByKey(int key, Qt::KeyboardModifiers modifiers, int selected, int count)
{
    // Shift and the keypad leave the keys as they are; the others make them the window's.
    if (count <= 0 || (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return std::nullopt;
    const bool none = selected < 0 || selected >= count;
    switch (key) {
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    case Qt::Key_Right: return none ? 0 : std::min(selected + 1, count - 1);
    case Qt::Key_Left: return none ? count - 1 : std::max(selected - 1, 0);
    default: return std::nullopt;
    }
}
