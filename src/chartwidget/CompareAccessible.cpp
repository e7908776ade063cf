/*
 * Builds a tree of three levels over the comparison chart: the chart, its results and their
 * intervals. The nodes hold only indexes and plain pointers, and read names, places and selection
 * from the chart at each call. Each parent keeps its children's ids in a ChildIds, whose
 * destructor unregisters them, so deleting the chart's interface takes down the results and
 * through them the intervals. Validity is asked upwards in the same way, from interval to result
 * to chart.
 */
#include "CompareAccessible.h"

#include "CompareChart.h"
#include "SeriesStyle.h"

#include <QAccessibleWidget>

#include <vector>

namespace {

// Interfaces of children made when first asked for, by index, unregistered with their owner.
class ChildIds {
public:
    ChildIds() = default;
    // A copy would hold the same ids and delete the same interfaces a second time.
    ChildIds(const ChildIds &) = delete;
    ChildIds &operator=(const ChildIds &) = delete;
    ~ChildIds()
    {
        for (const QAccessible::Id id : ids_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    // `make` runs only when the slot is still 0, so repeated requests give the same interface. The
    // caller must have checked that the index is not negative and is within its child count, as
    // nothing is checked here.
    template <typename Make>
    QAccessibleInterface *child(int index, Make make)
    {
        if (index >= int(ids_.size()))
            ids_.resize(std::size_t(index) + 1, 0);
        QAccessible::Id &id = ids_[std::size_t(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    // Finds a child by identity among those already made, and makes none.
    int indexOf(const QAccessibleInterface *child) const
    {
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
                return int(i);
        }
        return -1;
    }

private:
    std::vector<QAccessible::Id> ids_;
};

// A child without an object of its own, which asks the chart for everything it tells.
class ChartPart : public QAccessibleInterface {
public:
    QObject *object() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Asks each child for its screen rectangle, so the search makes any child that is still
        // missing. Where two overlap, the lower index wins.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *part = child(i);
            if (part && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }
};

// A leaf of the tree: one point of one result. It does not own `result_`, whose ChildIds deletes
// it, so the pointer holds for the leaf's whole life.
class IntervalInterface : public ChartPart {
public:
    IntervalInterface(QAccessibleInterface *result, CompareChart *chart, ComparedPoint point)
        : result_(result), chart_(chart), point_(point)
    {
    }

    // Only the result can drop out when the content changes. The interval was checked against the
    // fixed IntervalCount when the child was made.
    bool isValid() const override { return result_->isValid() && point_.result < int(chart_->content().results.size()); }
    QWindow *window() const override { return result_->window(); }
    QAccessibleInterface *parent() const override { return result_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return comparedIntervalName(chart_->content(), point_);
    }

    // The marker on the screen.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QPoint centre = chart_->layout().pixelOf(chart_->content(), point_.result, point_.interval);
        const QPoint half(MarkerHalfSize, MarkerHalfSize);
        // A QRect made from two corners includes both, so a centre at 100 covers 96 to 104, the
        // marker's 9 pixels.
        return QRect(chart_->mapToGlobal(centre - half), chart_->mapToGlobal(centre + half));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !chart_->isVisible();
        state.focusable = true;
        state.selectable = true;
        // An empty optional equals no point, so without a selection this is false for all
        // intervals.
        state.selected = chart_->selected() == point_;
        state.focused = chart_->marked() == point_;
        return state;
    }

private:
    QAccessibleInterface *result_;
    CompareChart *chart_;
    ComparedPoint point_;
};

// The middle level: one result as a list of its intervals, valid while the content still has a
// result at its index.
class ResultInterface : public ChartPart {
public:
    ResultInterface(QAccessibleInterface *chartInterface, CompareChart *chart, int result)
        : chartInterface_(chartInterface), chart_(chart), result_(result)
    {
    }

    bool isValid() const override { return chartInterface_->isValid() && result_ < int(chart_->content().results.size()); }
    QWindow *window() const override { return chartInterface_->window(); }
    QAccessibleInterface *parent() const override { return chartInterface_; }
    // A result that has dropped out reports no children, which makes child() give null and
    // indexOfChild() give -1 without a check of their own.
    int childCount() const override { return isValid() ? IntervalCount : 0; }
    QAccessible::Role role() const override { return QAccessible::List; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The children are made lazily in a const method, so the cast is needed both to change
        // `intervals_` and to hand the interval a non-const parent.
        auto *self = const_cast<ResultInterface *>(this);
        return self->intervals_.child(index, [&] { return new IntervalInterface(self, chart_, {result_, index}); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = intervals_.indexOf(child);
        // The -1 for an unknown child passes this test unchanged.
        return index < childCount() ? index : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        // isValid() above keeps the index within the results.
        return chart_->content().results[std::size_t(result_)].name;
    }

    // The plot, where the result's line runs.
    QRect rect() const override
    {
        const QRect plot = chart_->layout().frame.plotRect;
        return QRect(chart_->mapToGlobal(plot.topLeft()), plot.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !chart_->isVisible();
        return state;
    }

private:
    QAccessibleInterface *chartInterface_;
    CompareChart *chart_;
    int result_;
    ChildIds intervals_;
};

// The root of the tree, tied to the widget; the base class answers what is not overridden here,
// such as the state and the screen rectangle.
class ChartInterface : public QAccessibleWidget {
public:
    explicit ChartInterface(CompareChart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    CompareChart *chart() const { return static_cast<CompareChart *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return chart()->content().titleLines.value(0);
        case QAccessible::Description: {
            const QString selected = chart()->selectedText();
            // The selected point takes the foot's place in the description, so a change of
            // selection is also a change of description, which the chart announces.
            return selected.isEmpty() ? chart()->content().footLines.join(QLatin1Char(' ')) : selected;
        }
        default: return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return int(chart()->content().results.size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto *self = const_cast<ChartInterface *>(this);
        return self->results_.child(index, [&] { return new ResultInterface(self, chart(), index); });
    }
    // Results made for an earlier, longer content stay registered but no longer count: with 2
    // results now, the one at index 4 gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = results_.indexOf(child);
        return index < childCount() ? index : -1;
    }
    // The interval whose marker lies at the screen position, of the first result that has one there.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Goes straight to the intervals, because every result reports the whole plot as its
        // rectangle and the first would hide the others. A place without a marker gives null, not
        // the result.
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface *interval = child(i)->childAt(x, y))
                return interval;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // Goes down both levels to the marked interval, since the result in between never reports
        // the focus itself. Without a marked point the base class decides.
        if (const std::optional<ComparedPoint> marked = chart()->marked())
            if (QAccessibleInterface *result = child(marked->result))
                return result->child(marked->interval);
        return QAccessibleWidget::focusChild();
    }

private:
    ChildIds results_;
};

} // namespace

QAccessibleInterface *compareChartAccessible(CompareChart *chart)
{
    return new ChartInterface(chart);
}
