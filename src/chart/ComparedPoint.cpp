/*
 * Turns key presses into a new selected point and points into words, keeping no state: the caller
 * passes the current selection in and stores what comes back. Both text functions share one
 * template, which checks the point against the content, formats the counts as axis labels and
 * leaves the wording to the function it is given.
 */
#include "ComparedPoint.h"

#include "AxisScale.h"
#include "IntervalText.h"

#include <algorithm>

std::optional<ComparedPoint> pointSelectedByKey(int key, Qt::KeyboardModifiers modifiers,
                                                std::optional<ComparedPoint> selected, int results)
{
    // Shift and the keypad leave the keys as they are; the others make them the window's.
    if (results <= 0 || (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return std::nullopt;
    const bool moves = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
        || key == Qt::Key_Home || key == Qt::Key_End;
    if (!moves)
        return std::nullopt;
    // A selection whose result is past the present ones restarts at the first point instead of
    // being clamped.
    if (!selected || selected->result >= results)
        return ComparedPoint{0, 0};
    ComparedPoint point = *selected;
    switch (key) {
    case Qt::Key_Left: point.interval = std::max(point.interval - 1, 0); break;
    // At the last interval the result equals `selected` but is not empty, so the caller can tell a
    // stopped step from a key that selects nothing.
    case Qt::Key_Right: point.interval = std::min(point.interval + 1, IntervalCount - 1); break;
    case Qt::Key_Up: point.result = std::max(point.result - 1, 0); break;
    case Qt::Key_Down: point.result = std::min(point.result + 1, results - 1); break;
    case Qt::Key_Home: point.interval = 0; break;
    // Only End gets here, as `moves` let six keys through.
    default: point.interval = IntervalCount - 1; break;
    }
    return point;
}

namespace {

// The point's interval told by `words`, which take the interval's number, solutions and errors.
template <class Words>
QString intervalText(const CompareContent &content, ComparedPoint point, Words words)
{
    // Checked before the casts below, which would turn a negative index into a huge one.
    if (point.result < 0 || point.result >= int(content.results.size()) || point.interval < 0
        || point.interval >= IntervalCount)
        return {};
    const ComparedSeries &series = content.results[std::size_t(point.result)];
    const auto k = std::size_t(point.interval);
    return words(point.interval + 1, axisLabelText(series.solutions[k]), axisLabelText(series.errors[k]));
}

} // namespace

QString comparedIntervalName(const CompareContent &content, ComparedPoint point)
{
    return intervalText(content, point, intervalCountsText);
}

QString comparedPointText(const CompareContent &content, ComparedPoint point)
{
    const QString interval = intervalText(content, point, intervalCountsInSentence);
    // The emptiness test comes first, so that the name is read only for a result that exists.
    return interval.isEmpty() ? interval : content.results[std::size_t(point.result)].name + QStringLiteral(", ") + interval;
}
