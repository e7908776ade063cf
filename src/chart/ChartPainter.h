// The one drawing routine of the result chart: paints a content by its layout onto any painter,
// so the screen, a test image and a saved picture show the same pixels.
#pragma once

#include "CentredLine.h"
#include "ChartLayout.h"

#include <QPalette>

class QPainter;

// Paints the whole chart, layout.size pixels from the painter's origin. `bottomTitle` is the
// content's bottom-axis title laid out in the axis-title font, with a reach of at least the
// chart's width. `palette` gives the button face of the background and the two shades of the
// raised border.
void paintChart(QPainter &painter, const ChartContent &content, const CentredLine &bottomTitle,
                const ChartLayout &layout, const ChartFonts &fonts, const QPalette &palette);
