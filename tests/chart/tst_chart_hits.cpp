// What a pixel of the chart hits: bars for pointing, every series for presses, and the plot for
// the pointer's rules.
#include "ChartFixture.h"

#include "ChartHits.h"

#include <QtTest>

namespace {

// The mean line (3) crosses bars 0, 2 and 7; bars 1, 4 and 6 have height 0; mean - 2 SD lies
// below the axis; solutions 4 and 5 are level, so the segment between them is horizontal.
const ChartResult Crossing{{20, 24, 22, 26, 26, 23, 25, 21}, {4, 0, 6, 1, 0, 2, 0, 3}, 3, 5};

// Names the places from which a row of hits_data() measures its offset, so rows follow the layout
// instead of carrying fixed pixels. hits() casts the stored int back to this type.
enum Anchor { BarTopLeft, BarTopRight, ZeroRowUnderBar, PointCentre, SegmentMiddle, PlotInteriorTopLeft };

// Turns an anchor into a pixel of the laid-out chart. The index counts from 0 and must exist in
// the series for every anchor except PlotInteriorTopLeft, which reads neither series nor index.
QPoint anchorPixel(const ChartLayout &layout, const ChartContent &content, Anchor anchor, Series series, int index)
{
    const auto &points = content.series[series];
    switch (anchor) {
    case BarTopLeft: return layout.barOf(points[index]).topLeft();
    case BarTopRight: return layout.barOf(points[index]).topRight();
    // Takes the column from the bar but the row from the frame: a bar of height 0 is expected to
    // be hit on the bottom frame row itself.
    case ZeroRowUnderBar: return {layout.barOf(points[index]).left(), layout.plotRect.bottom()};
    case PointCentre: return layout.pixelOf(points[index]);
    // Reads index + 1, so the last point of a series is not a valid index here. Points 3 and 4 of
    // Crossing are both 26, so the middle lies exactly on the line and a vertical offset equals
    // the distance from it.
    case SegmentMiddle: return (layout.pixelOf(points[index]) + layout.pixelOf(points[index + 1])) / 2;
    // The step of one pixel each way leaves the top and left frame lines.
    case PlotInteriorTopLeft: return layout.plotRect.topLeft() + QPoint(1, 1);
    }
    return {};
}

} // namespace

class TestChartHits : public QObject {
    Q_OBJECT
private slots:
    void hits_data();
    void hits();
    void seriesWithoutPointsHitNothing();
    void insidePlot_data();
    void insidePlot();
};

void TestChartHits::hits_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("pressedSeries");   // -1: the press hits nothing
    // Compared only when a hit is expected; rows that expect none carry 0 as filler.
    QTest::addColumn<int>("pressedIndex");
    // Independent of the pressed series, because the bar lookup ignores lines and markers: a pixel
    // can press the mean line and still have bar 2 under it.
    QTest::addColumn<int>("barUnder");

    const int none = -1;
    QTest::newRow("bar top-left corner") << int(BarTopLeft) << int(Series::Errors) << 2 << QPoint(0, 0)
                                         << int(Series::Errors) << 2 << 2;
    QTest::newRow("left of a bar") << int(BarTopLeft) << int(Series::Errors) << 2 << QPoint(-1, 0) << none << 0 << none;
    QTest::newRow("above a bar") << int(BarTopLeft) << int(Series::Errors) << 2 << QPoint(0, -1) << none << 0 << none;
    QTest::newRow("bar right edge, width + 1 columns") << int(BarTopRight) << int(Series::Errors) << 2 << QPoint(0, 0)
                                                       << int(Series::Errors) << 2 << 2;
    // QRect::topRight() is the last column inside the rectangle, so an offset of 1 is the first
    // column outside it.
    QTest::newRow("right of a bar") << int(BarTopRight) << int(Series::Errors) << 2 << QPoint(1, 0) << none << 0 << none;
    QTest::newRow("zero-height bar on the bottom frame row")
        << int(ZeroRowUnderBar) << int(Series::Errors) << 1 << QPoint(0, 0) << int(Series::Errors) << 1 << 1;
    QTest::newRow("a row above a zero-height bar")
        << int(ZeroRowUnderBar) << int(Series::Errors) << 1 << QPoint(0, -1) << none << 0 << none;
    // Point 2 of the mean ends segment 1 and starts segment 2; the expected index 1 means that the
    // earlier segment wins. The bar there has height 6, above the mean of 3, so it is under the
    // pixel too.
    QTest::newRow("mean line over a bar, a segment reports its first point")
        << int(PointCentre) << int(Series::Mean) << 2 << QPoint(0, 0) << int(Series::Mean) << 1 << 2;
    // Four pixels below the mean line the line no longer catches the press, and the bar behind it
    // does.
    QTest::newRow("inside a bar, off the mean line")
        << int(PointCentre) << int(Series::Mean) << 2 << QPoint(0, 4) << int(Series::Errors) << 2 << 2;
    // The corner 4 pixels right and 4 up still belongs to the marker, so its hit area is a square;
    // the next row shows that 5 pixels up is outside.
    QTest::newRow("marker corner") << int(PointCentre) << int(Series::Solved) << 3 << QPoint(4, -4)
                                   << int(Series::Solved) << 3 << none;
    QTest::newRow("just off a marker") << int(PointCentre) << int(Series::Solved) << 3 << QPoint(0, -5)
                                       << none << 0 << none;
    // A segment is hit up to 3 pixels from its line; the next row misses at 4.
    QTest::newRow("near a segment") << int(SegmentMiddle) << int(Series::Solved) << 3 << QPoint(0, 3)
                                    << int(Series::Solved) << 3 << none;
    QTest::newRow("off a segment") << int(SegmentMiddle) << int(Series::Solved) << 3 << QPoint(0, 4) << none << 0 << none;
    // The mean of 3 less twice 5 is -7, so the point's own pixel lies below the bottom frame,
    // where the line is not drawn and must not be hit.
    QTest::newRow("a line cut away below the axis")
        << int(PointCentre) << int(Series::MeanMinus2Sd) << 3 << QPoint(0, 0) << none << 0 << none;
    QTest::newRow("empty plot") << int(PlotInteriorTopLeft) << int(Series::Errors) << 0 << QPoint(0, 0)
                                << none << 0 << none;
}

void TestChartHits::hits()
{
    QFETCH(int, anchor);
    QFETCH(int, series);
    QFETCH(int, index);
    QFETCH(QPoint, offset);
    QFETCH(int, pressedSeries);
    QFETCH(int, pressedIndex);
    const ChartContent content = chartContentOf(Crossing);
    const ChartLayout layout = layOutChart(content, {1023, 369}, ChartFonts::standard());
    const QPoint pixel = anchorPixel(layout, content, Anchor(anchor), Series(series), index) + offset;

    const auto pressed = seriesAt(layout, content, pixel);
    // A mismatch ends the test here, so below this line a present hit implies a pressedSeries of 0
    // or more and the cast to Series is valid.
    QCOMPARE(pressed.has_value(), pressedSeries >= 0);
    if (pressed)
        QCOMPARE(*pressed, (SeriesHit{Series(pressedSeries), pressedIndex}));
    QTEST(barAt(layout, content.series[Series::Errors], pixel), "barUnder");
}

void TestChartHits::seriesWithoutPointsHitNothing()
{
    const ChartContent empty;
    const ChartLayout layout = layOutChart(empty, {1023, 369}, ChartFonts::standard());
    // The middle of the plot is used so that a miss comes from the absent points and not from a
    // pixel outside the plot.
    const QPoint middle = layout.plotRect.center();
    QCOMPARE(barAt(layout, empty.series[Series::Errors], middle), -1);
    QVERIFY(!seriesAt(layout, empty, middle));
}

void TestChartHits::insidePlot_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");

    // The plot's frame lines: left column 40, top row 20, right column 200, bottom row 120.
    QTest::newRow("centre") << QPoint(120, 70) << true;
    QTest::newRow("top left frame corner") << QPoint(40, 20) << true;
    QTest::newRow("left of the left frame") << QPoint(39, 70) << false;
    QTest::newRow("above the top frame") << QPoint(120, 19) << false;
    QTest::newRow("before the right frame") << QPoint(199, 70) << true;
    QTest::newRow("right frame") << QPoint(200, 70) << false;
    QTest::newRow("above the bottom frame") << QPoint(120, 119) << true;
    QTest::newRow("bottom frame") << QPoint(120, 120) << false;
    QTest::newRow("bottom right corner") << QPoint(200, 120) << false;
}

void TestChartHits::insidePlot()
{
    QFETCH(QPoint, pixel);
    // The two-corner constructor includes both corners, so right() is 200 and bottom() is 120.
    // Left and top frame lines count as inside, right and bottom ones do not: 40 <= x < 200 and 20
    // <= y < 120.
    QTEST(pointerInsidePlot(QRect(QPoint(40, 20), QPoint(200, 120)), pixel), "inside");
}

QTEST_MAIN(TestChartHits)
#include "tst_chart_hits.moc"
