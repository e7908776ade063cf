// The chart drawn on its own, without a screen: what the chart shows at its size in the main
// window, on a screen where nothing lies over it, with the default bottom-axis title unmarked.
#pragma once

#include "ChartContent.h"

#include <QImage>

class QPainter;

// Paints the content at ChartSize from the painter's origin, in the application's palette.
// Needs a QGuiApplication; may be called from any thread.
void paintChartAlone(QPainter &painter, const ChartContent &content);
// The same over `picture`, which must be an RGB32 image of ChartSize: every pixel is painted
// anew, so that one picture can serve a whole run of charts.
void drawChartOver(QImage &picture, const ChartContent &content);
