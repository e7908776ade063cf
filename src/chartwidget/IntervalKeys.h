// Which interval the keyboard selects on the result chart: Left and Right step through the bars,
// Home and End go to the first and the last one. Before the first key nothing is selected.
#pragma once

#include <Qt>

#include <optional>

// The bar that `key` selects while bar `selected` (-1: none) is selected among `count` bars, or
// nothing for a key that selects nothing: any other key, one held with Ctrl, Alt or Meta, or any
// key on a chart without bars. From no selection Right starts at the first bar and Left at the
// last; a step stops at either end.
std::optional<int> barSelectedByKey(int key, Qt::KeyboardModifiers modifiers, int selected, int count);
