// The result chart Chart5sec: a fixed-size widget that paints its content by the layout of its
// last drawing and answers the pointer from that same layout.
#pragma once

#include "CentredLine.h"
#include "ChartContent.h"
#include "ChartFonts.h"
#include "ChartLayout.h"

#include <QWidget>

inline const QString IntervalAxisTitle = QStringLiteral("30-ти секундные интервалы");

class ResultChart : public QWidget {
    Q_OBJECT
public:
    explicit ResultChart(QWidget *parent = nullptr);

    const ChartContent &content() const { return content_; }

    void ClearPoints(SeriesIndex series);
    // Places the point after every point whose x is less than or equal to its own; gives its index.
    int AddPoint(SeriesIndex series, double x, double y, const QString &label, PointColour colour);
    QString PointLabel(SeriesIndex series, int index) const;

    void setTitleLines(const QStringList &lines);
    void setFootLines(const QStringList &lines);
    QString bottomAxisTitle() const { return content_.bottomAxisTitle; }
    // Redraws only when the text differs from the current one.
    void setBottomAxisTitle(const QString &text);

    // The layout of the last drawing; the pointer is answered from it alone.
    const ChartLayout &layout() const { return layout_; }
    QRect PlotRect() const { return layout_.plotRect; }
    // The lowest index of the Series5secNpl bars under the pointer where it is now (not where the
    // event being handled found it); -1 for none.
    int BarUnderPointer() const;

signals:
    // A press hit `series` at point `valueIndex`.
    void OnClickSeries(SeriesIndex series, int valueIndex, Qt::MouseButton button,
                       Qt::KeyboardModifiers shift, int x, int y);
    // The pointer moved to (x, y) in the chart's client pixels.
    void OnMouseMove(Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The bottom-axis title laid out for drawing; each text is laid out once while the points
    // stay, so that pointing at a bar with a long label again costs no more than a short one.
    const CentredLine &bottomTitleLine();

    ChartContent content_;
    ChartFonts fonts_ = ChartFonts::standard();
    ChartLayout layout_;
    std::vector<CentredLine> titleLines_;
};
