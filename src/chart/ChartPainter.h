// The one drawing routine of the result chart: paints a content by its layout onto any painter,
// so the screen, a test image and a saved picture show the same pixels.
#pragma once

#include "CentredLine.h"
#include "ChartLayout.h"

#include <QPalette>

class QPainter;

// No interval is marked: the chart as it shows before the keyboard selects one, and as pictures
// drawn without a screen show it.
inline constexpr int NoMarkedBar = -1;

// Paints the whole chart, layout.size pixels from the painter's origin. `bottomTitle` is the
// content's bottom-axis title laid out in the axis-title font, with a reach of at least the
// chart's width. The face and its raised border have fixed colours; `palette` gives the highlight
// of the interval of bar `markedBar`, marked when it is one of the bars.
void paintChart(QPainter &painter, const ChartContent &content, const CentredLine &bottomTitle,
                const ChartLayout &layout, const ChartFonts &fonts, const QPalette &palette, int markedBar);

// How far either side of its middle the bottom-axis title of a chart `chartWidth` wide can show.
int bottomTitleReach(int chartWidth, const ChartFonts &fonts);

// The same for a chart drawn once, as a picture or a page: lays its bottom-axis title out for
// this one drawing.
void paintChart(QPainter &painter, const ChartContent &content, const ChartLayout &layout,
                const ChartFonts &fonts, const QPalette &palette, int markedBar);
