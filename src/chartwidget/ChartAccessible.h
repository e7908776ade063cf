// The result chart as assistive technology sees it: a chart named by its title's first line and
// described by its foot, with one child per interval that names the interval's solutions and
// errors, describes the errors' details, lies where the interval's bar lies and has the focus
// while the keys have selected it. The children are made when first asked for and live as long as
// the chart's interface.
#pragma once

#include <QAccessibleWidget>

#include <vector>

class ResultChart;

class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ResultChart *chart);
    ~ChartAccessible() override;

    ResultChart *chart() const;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    // The registered interfaces of the children asked for so far, by interval; 0 for none yet.
    mutable std::vector<QAccessible::Id> childIds_;
};
