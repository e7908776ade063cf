// The chart drawn on its own, without a screen: what the chart shows at its size in the main
// window, on a screen where nothing lies over it, with the default bottom-axis title unmarked.
#pragma once

#include "CentredLine.h"
#include "ChartContent.h"
#include "ChartFonts.h"

#include <QImage>

#include <optional>

// Draws chart after chart, keeping its fonts and its bottom-axis title laid out from one to the
// next: each look at a font takes the toolkit's one font lock, which the workers of a run would
// otherwise queue for. Needs a QGuiApplication; one drawer a thread.
class LoneChartDrawer {
public:
    LoneChartDrawer();
    // Paints the content over `picture`, which must be an RGB32 image of ChartSize, in the
    // application's palette: every pixel is painted anew, so that one picture can serve a whole
    // run of charts.
    void drawOver(QImage &picture, const ChartContent &content);

private:
    const ChartFonts fonts_;
    const int bottomTitleReach_;
    std::optional<CentredLine> bottomTitle_;   // the last chart's, laid out
};
