/*
 * Answers assistive technology from the result chart's current content, layout and selection,
 * copying none of them. Each bar of the error series stands for one child, made and registered on
 * the first request and then found again by its id. The children keep a plain pointer to the
 * chart's interface and ask it whether they are still valid, so that interface must outlive them;
 * its destructor removes them.
 */
#include "ChartAccessible.h"

#include "ChartHits.h"
#include "IntervalText.h"
#include "ResultChart.h"

namespace {

// A count as the chart's axes write it; nothing for a point that is not there.
QString countOf(const ResultChart &chart, Series series, int index)
{
    const auto &points = chart.content().series[series];
    // The bars decide how many intervals there are, so the solutions may have fewer points; the
    // count is then empty rather than read past the end.
    return index < int(points.size()) ? axisLabelText(points[index].y) : QString();
}

// The name of the interval of bar `index` (0 to 7) of the chart: its number, solutions and errors.
QString intervalName(const ResultChart &chart, int index)
{
    return intervalCountsText(index + 1, countOf(chart, Series::Solved, index), countOf(chart, Series::Errors, index));
}

// The details of the interval's errors, or "ошибок нет" when it has none.
QString intervalDescription(const ResultChart &chart, int index)
{
    // The label wins over the count. Without one, only a bar of exactly 0 is told as having no
    // errors; a bar of 3 without a label gets an empty description.
    const QString details = chart.pointLabel(Series::Errors, index);
    if (!details.isEmpty())
        return details;
    const auto &bars = chart.content().series[Series::Errors];
    return index < int(bars.size()) && bars[index].y == 0 ? QStringLiteral("ошибок нет") : QString();
}

// One interval of the chart: a child without children of its own, and without an object, so it
// asks the chart for everything it tells.
class IntervalAccessible : public QAccessibleInterface {
public:
    IntervalAccessible(ChartAccessible *chart, int index) : chart_(chart), index_(index) {}

    // The index was in range when the child was made, but the chart may have fewer bars now. With
    // 5 bars left, the child of index 6 stays registered and is invalid.
    bool isValid() const override { return chart_->isValid() && index_ < chart_->childCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return chart_->window(); }
    QAccessibleInterface *parent() const override { return chart_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return intervalName(*chart_->chart(), index_);
        case QAccessible::Description: return intervalDescription(*chart_->chart(), index_);
        default: return {};
        }
    }

    // The bar's hit area on the screen.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const ResultChart &chart = *chart_->chart();
        // The layout works in the chart's own pixels, so the corner is mapped to the screen and
        // the size is kept.
        const QRect bar = chart.layout().barOf(chart.content().series[Series::Errors][index_]);
        return QRect(chart.mapToGlobal(bar.topLeft()), bar.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = chart_->state().invisible;
        state.focusable = true;
        state.selectable = true;
        const ResultChart &chart = *chart_->chart();
        state.selected = chart.selectedBar() == index_;
        // Being selected does not depend on the keyboard focus, while being focused needs both the
        // chart's focus and the marked bar.
        state.focused = chart.hasFocus() && chart.markedBar() == index_;
        return state;
    }

private:
    ChartAccessible *chart_;
    int index_;
};

} // namespace

ChartAccessible::ChartAccessible(ResultChart *chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{
}

ChartAccessible::~ChartAccessible()
{
    // Registering handed the children to Qt's cache, so they are deleted through it by id. Left
    // there, they would point to a chart interface that is gone. An id of 0 is a slot whose child
    // was never asked for.
    for (const QAccessible::Id id : childIds_) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

ResultChart *ChartAccessible::chart() const
{
    // The cast holds because the constructor takes nothing but a ResultChart.
    return static_cast<ResultChart *>(widget());
}

QString ChartAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return chart()->content().titleLines.value(0);
    case QAccessible::Description: return chart()->content().footLines.join(QLatin1Char(' '));
    default: return QAccessibleWidget::text(t);
    }
}

int ChartAccessible::childCount() const
{
    return int(chart()->content().series[Series::Errors].size());
}

QAccessibleInterface *ChartAccessible::child(int index) const
{
    // Any index outside the bars gives null, negative ones included, so childAt and focusChild
    // pass on what they get without a check.
    if (index < 0 || index >= childCount())
        return nullptr;
    // Asking for index 5 first makes six slots, of which the first five stay 0 until their own
    // turn.
    if (index >= int(childIds_.size()))
        childIds_.resize(std::size_t(index) + 1, 0);
    QAccessible::Id &id = childIds_[std::size_t(index)];
    // The child stores a non-const parent, hence the cast. The id is kept through the reference
    // into the vector, so the next request finds the same interface.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new IntervalAccessible(const_cast<ChartAccessible *>(this), index));
    return QAccessible::accessibleInterface(id);
}

int ChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (std::size_t i = 0; i < childIds_.size(); ++i) {
        // A child not made yet cannot be the one asked about, so the made ones are enough to
        // search. One past the present bars counts as no child.
        if (childIds_[i] != 0 && QAccessible::accessibleInterface(childIds_[i]) == child)
            return int(i) < childCount() ? int(i) : -1;
    }
    return -1;
}

QAccessibleInterface *ChartAccessible::childAt(int x, int y) const
{
    const ResultChart &chart = *this->chart();
    return child(barAt(chart.layout(), chart.content().series[Series::Errors], chart.mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface *ChartAccessible::focusChild() const
{
    // The marked child is used only while the chart has the focus; otherwise the base class
    // answers.
    if (QAccessibleInterface *marked = child(chart()->markedBar()); marked && chart()->hasFocus())
        return marked;
    return QAccessibleWidget::focusChild();
}
