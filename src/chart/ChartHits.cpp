/*
 * Finds what a pixel of the drawn chart touches, using the same layout that placed the bars,
 * markers and lines. seriesAt asks barAt or lineAt, by the series' style, and stops at the first
 * index found; pointerInsidePlot stands apart and tests only the plot's frame. Nothing is stored
 * here, so the layout and the points passed in must belong together.
 */
#include "ChartHits.h"

#include "SeriesStyle.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A one-pixel line is hard to press exactly; this much off it still counts.
constexpr double SegmentTolerance = 3;

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives 1.3, cut to 1, and a distance of 5. Two equal ends would divide by zero, so `a` itself
    // is measured to.
    const double along = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0) : 0;
    return QLineF(p, a + along * ab).length();
}

} // namespace

int barAt(const ChartLayout &layout, const std::vector<SeriesPoint> &bars, QPoint pixel)
{
    const auto hit = std::find_if(bars.begin(), bars.end(),
                                  [&](const SeriesPoint &bar) { return layout.barOf(bar).contains(pixel); });
    return hit == bars.end() ? -1 : int(hit - bars.begin());
}

int lineAt(const ChartLayout &layout, Series series, const std::vector<SeriesPoint> &points, QPoint pixel)
{
    // Lines are drawn inside the frame only; what is cut away there cannot be pressed.
    if (!layout.plotRect.adjusted(1, 1, -1, -1).contains(pixel))
        return -1;
    const bool markers = SeriesStyle::of(series).markers;
    for (int i = 0; i < int(points.size()); ++i) {
        const QPoint centre = layout.pixelOf(points[i]);
        const QPoint off = pixel - centre;
        if (markers && std::abs(off.x()) <= MarkerHalfSize && std::abs(off.y()) <= MarkerHalfSize)
            return i;
        // The last point starts no segment. The segment into a point is tried before that point's
        // own marker, so a press on the centre of marker 1 gives 0.
        if (i + 1 < int(points.size())
            && distanceToSegment(pixel, centre, layout.pixelOf(points[i + 1])) <= SegmentTolerance)
            return i;
    }
    return -1;
}

std::optional<SeriesHit> seriesAt(const ChartLayout &layout, const ChartContent &content, QPoint pixel)
{
    // Runs backwards through the order in which paintSeries draws, so the topmost series answers
    // first.
    for (auto s = AllSeries.rbegin(); s != AllSeries.rend(); ++s) {
        const Series series = *s;
        const auto &points = content.series[series];
        const int index = SeriesStyle::of(series).bars ? barAt(layout, points, pixel)
                                                       : lineAt(layout, series, points, pixel);
        if (index >= 0)
            return SeriesHit{series, index};
    }
    return std::nullopt;
}

bool pointerInsidePlot(const QRect &plot, QPoint pixel)
{
    return pixel.x() >= plot.left() && pixel.x() < plot.right() && pixel.y() >= plot.top()
           && pixel.y() < plot.bottom();
}
