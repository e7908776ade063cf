// The comparison chart as a widget: a fixed size, painted by the comparison's painter. With the
// focus it answers the keys: Left and Right move over the intervals, Up and Down over the
// results; the selected point is ringed and its interval's number marked while the chart keeps
// the focus. A screen reader finds one entry per result and, in it, one per interval.
#pragma once

#include "ChartFonts.h"
#include "CompareLayout.h"
#include "ComparedPoint.h"

#include <QWidget>

#include <optional>

class CompareChart : public QWidget {
    Q_OBJECT
public:
    explicit CompareChart(QWidget *parent = nullptr);

    void setContent(CompareContent content);
    const CompareContent &content() const { return content_; }
    const CompareLayout &layout() const { return layout_; }

    // The point the keys selected last; none before the first key.
    std::optional<ComparedPoint> selected() const { return selected_; }
    // The point ringed on the chart: the selected one while the chart has the focus.
    std::optional<ComparedPoint> marked() const { return hasFocus() ? selected_ : std::nullopt; }
    // What the selected point is, as the window shows it under the chart; empty before the first key.
    QString selectedText() const;

signals:
    void selectionChanged(ComparedPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Tells assistive technology that the selected point has the focus and the chart's
    // description changed.
    void tellSelection();

    CompareContent content_;
    ChartFonts fonts_ = ChartFonts::standard();
    CompareLayout layout_;
    std::optional<ComparedPoint> selected_;
};
