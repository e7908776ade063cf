// The chart drawn on its own, without a screen: the picture the chart shows at its size in the
// main window, on a screen where nothing lies over it.
#pragma once

#include "ChartContent.h"

#include <QImage>

// The content drawn by the chart's painter at ChartSize, as RGB32, in the application's palette.
// Needs a QGuiApplication; may be called from any thread.
QImage chartDrawing(const ChartContent &content);
// The same drawn over `picture`, which must be an RGB32 image of ChartSize: every pixel is
// painted anew, so that one picture can serve a whole run of charts.
void drawChartOver(QImage &picture, const ChartContent &content);
