// A point of the comparison chart, which the keys select and a screen reader is told: a result
// and an interval. Left and Right move over the intervals, Up and Down over the results, Home
// and End go to the first and the last interval. Before the first key nothing is selected.
#pragma once

#include "CompareContent.h"

#include <Qt>

#include <optional>

struct ComparedPoint {
    int result = 0;     // from 0, in legend order
    int interval = 0;   // from 0
    friend bool operator==(const ComparedPoint &, const ComparedPoint &) = default;
};

// The point `key` selects while `selected` (none: nothing yet) is selected on a chart of
// `results` results, or nothing for a key that selects nothing: any other key, one held with
// Ctrl, Alt or Meta, or any key on a chart without results. From no selection every key starts
// at the first interval of the first result; a step stops at either end.
std::optional<ComparedPoint> pointSelectedByKey(int key, Qt::KeyboardModifiers modifiers,
                                                std::optional<ComparedPoint> selected, int results);

// The point as the text under the chart and the chart's accessible description tell it: the
// result's name, the interval, its solutions and errors; empty for a point the content lacks.
QString comparedPointText(const CompareContent &content, ComparedPoint point);
// The interval of a result as its accessible entry names it.
QString comparedIntervalName(const CompareContent &content, ComparedPoint point);
