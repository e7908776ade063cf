// The colours of the chart's face and of the two shades of its raised border. In the window and in
// pictures they are the same on every system and in every program: the viewer's window takes the
// system's colours (Windows' button face is 240, or 245 under wine), and its chart would no longer
// be the companion's picture of the same result; they are the toolkit's own light palette, which
// the viewer has on Linux. On a report's page the chart stands on the white of the paper.
#pragma once

#include <QColor>

struct ChartFace {
    QColor face;
    QColor light;
    QColor shadow;

    static ChartFace window() { return {QColor(239, 239, 239), QColor(255, 255, 255), QColor(159, 159, 159)}; }
    static ChartFace paper() { return {Qt::white, Qt::white, Qt::white}; }
};
