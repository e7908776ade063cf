// The result chart: a fixed-size widget that paints its content by the layout of its
// last drawing and answers the pointer from that same layout. With the focus it answers the keys
// too: Left, Right, Home and End select an interval, which is marked on the chart until the
// pointer moves over the plot or the focus moves to another widget. A chart that no key has
// reached paints as if there were no keyboard.
#pragma once

#include "CentredLine.h"
#include "ChartContent.h"
#include "ChartFonts.h"
#include "ChartLayout.h"
#include "ChartPainter.h"

#include <QWidget>

class ResultChart : public QWidget {
    Q_OBJECT
public:
    explicit ResultChart(QWidget *parent = nullptr);

    const ChartContent &content() const { return content_; }

    // Shows `content` in place of everything shown before: no interval stays selected or marked.
    void setContent(ChartContent content);
    // The label of point `index` of `series`; empty where there is no such point.
    QString pointLabel(Series series, int index) const;

    QString bottomAxisTitle() const { return content_.bottomAxisTitle; }
    // Redraws only when the text differs from the current one.
    void setBottomAxisTitle(const QString &text);

    // The layout of the last drawing; the pointer is answered from it alone.
    const ChartLayout &layout() const { return layout_; }
    QRect plotRect() const { return layout_.plotRect; }
    // The lowest index of the Series::Errors bars under the pointer where it is now (not where the
    // event being handled found it); -1 for none.
    int barUnderPointer() const;

    // The bar of the interval the keys selected last; -1 before the first key and after the bars
    // were cleared.
    int selectedBar() const { return selectedBar_; }
    // The bar whose interval is marked on the chart: the selected one while the keys, not the
    // pointer, had the last word and the focus has stayed with the chart in its window (a menu or
    // a dialog may have the keys meanwhile); -1 for none.
    int markedBar() const { return marked_ ? selectedBar_ : NoMarkedBar; }

signals:
    // A press hit `series` at point `valueIndex`.
    void pressed(Series series, int valueIndex, Qt::MouseButton button,
                       Qt::KeyboardModifiers shift, int x, int y);
    // The pointer moved to (x, y) in the chart's client pixels.
    void pointerMoved(Qt::KeyboardModifiers shift, int x, int y);
    // A key selected the interval of bar `index`: moved the selection there, or marked it again
    // after the pointer or another widget had taken the mark away.
    void intervalSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Removes the mark, and repaints where it was.
    void unmark();
    // The pixels of the mark of `bar`; empty for no bar.
    QRect markRect(int bar) const;
    // The bottom-axis title laid out for drawing; each text is laid out once while the points
    // stay, so that pointing at a bar with a long label again costs no more than a short one.
    const CentredLine &bottomTitleLine();

    ChartContent content_;
    ChartFonts fonts_ = ChartFonts::standard();
    ChartLayout layout_;
    int selectedBar_ = -1;
    bool marked_ = false;
    std::vector<CentredLine> titleLines_;
};
