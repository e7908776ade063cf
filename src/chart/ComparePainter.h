// The one drawing routine of the comparison chart: paints a content by its layout onto any
// painter, so that the screen, a test image, the GIF and the PDF page show the same drawing. The
// frame is the result chart's own painting, so that both charts look alike.
#pragma once

#include "CompareLayout.h"
#include "ComparedPoint.h"
#include "CompareStyle.h"

#include <QPalette>

#include <optional>

class QPainter;

// Paints the whole chart, layout.frame.size pixels from the painter's origin, on the result
// chart's fixed face. `palette` gives the highlight of `marked`, the point the keys selected,
// drawn with a ring when there is one.
void paintCompare(QPainter &painter, const CompareContent &content, const CompareLayout &layout, const ChartFonts &fonts,
                  const QPalette &palette, std::optional<ComparedPoint> marked);

// A marker of `shape` centred on `centre`, as large as the result chart's markers, filled with
// `colour` and outlined in black.
void paintMarker(QPainter &painter, MarkerShape shape, QPointF centre, const QColor &colour);
