// The work panel: the chart and the analysis text on the window's ground. While the chart
// has the keyboard focus, the panel draws a focus frame in its margin around the chart, so that a
// keyboard user sees where the focus is and the chart's own picture (and its saved copy) stays
// exactly as without it.
#pragma once

#include <QWidget>

class WorkPanel : public QWidget {
    Q_OBJECT
public:
    explicit WorkPanel(QWidget *parent = nullptr);

    // Frames `chart`, a child of the panel, while it has the focus.
    void frameFocusOf(QWidget *chart);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *framed_ = nullptr;
};
