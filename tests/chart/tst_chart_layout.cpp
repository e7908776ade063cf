// The chart's layout: margins, plot rectangle, bar width, both scales and their label steps.
#include "ChartFixture.h"

#include <QFontMetrics>
#include <QtTest>

#include <cmath>
#include <limits>

// Lets a whole ChartContent travel through a test table's column and QFETCH.
Q_DECLARE_METATYPE(ChartContent)

class ChartLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void emptyBottomTitleGivesItsRowToThePlot();
    void hugeValuesGetFewLabels_data();
    void hugeValuesGetFewLabels();
    void farValuesStayNearThePlot_data();
    void farValuesStayNearThePlot();
};

void ChartLayoutTest::layout_data()
{
    QTest::addColumn<ChartContent>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<double>("leftMaximum");
    QTest::addColumn<double>("leftStep");
    QTest::addColumn<QList<double>>("bottomLabels");
    // The margins: 2 % of the height above the title and below the foot, 1 % of the width right
    // of the plot, each rounded to whole pixels.
    QTest::addColumn<int>("titleTop");
    // QRect::bottom() is the last row inside. For a height of 369 the margin is 7.38, rounded to
    // 7, and the foot ends at 368 - 7 = 361.
    QTest::addColumn<int>("footBottom");
    // For a width of 1023 the margin is 10.23, rounded to 10, so the last column is 1022 - 10 =
    // 1012; for a width of 90 it is 0.9, rounded to 1, giving 88.
    QTest::addColumn<int>("plotRight");

    const QList<double> oneToEight{1, 2, 3, 4, 5, 6, 7, 8};
    const ChartContent typical = chartContentOf(TypicalResult);
    QTest::newRow("typical") << typical << QSize(1023, 369) << 42 << 37.0 << 2.0 << oneToEight << 7 << 361 << 1012;
    // The same maximum of 37 needs a step of 10 instead of 2 here, because fewer pixel rows must
    // still keep the labels apart.
    QTest::newRow("typical, small") << typical << QSize(400, 200) << 16 << 37.0 << 10.0 << oneToEight << 4 << 195 << 395;
    // Bars of 2 pixels would set the outer intervals in too little, so the minimum of 5 applies,
    // and only every second interval keeps its label.
    QTest::newRow("narrow: 5-pixel set-in, labels crowd") << typical << QSize(90, 200) << 2 << 37.0 << 10.0
                                                  << QList<double>{2, 4, 6, 8} << 4 << 195 << 88;
    // Nothing to scale: the maximum stays 0 and the step is still 1. layout() checks this range in
    // its else branch.
    QTest::newRow("all zero") << chartContentOf({{}, {}, 0, 0}) << QSize(1023, 369) << 42 << 0.0 << 1.0 << oneToEight
                              << 7 << 361 << 1012;
    // The mean of 7 plus twice 4 gives the maximum of 15. The mean less twice 4 is -1, yet the
    // axis must still start at 0.
    QTest::newRow("mean - 2 SD below zero") << chartContentOf({{8, 9, 7, 8, 9, 8, 7, 2}, {1, 1, 1, 1, 1, 1, 1, 1}, 7, 4})
                                            << QSize(1023, 369) << 42 << 15.0 << 1.0 << oneToEight << 7 << 361 << 1012;
}

void ChartLayoutTest::layout()
{
    QFETCH(ChartContent, content);
    QFETCH(QSize, size);
    const ChartLayout layout = layOutChart(content, size, ChartFonts::standard());
    const QRect plot = layout.plotRect;

    QTEST(layout.titleRect.top(), "titleTop");
    QTEST(layout.footRect.bottom(), "footBottom");
    QTEST(plot.right(), "plotRight");
    QVERIFY(plot.top() > layout.titleRect.bottom());
    QVERIFY(layout.bottomTitleRect.bottom() < layout.footRect.top());
    QVERIFY(plot.left() > layout.leftTitleRect.right());

    QTEST(layout.barWidth, "barWidth");

    QTEST(layout.leftAxis.maximum, "leftMaximum");
    QCOMPARE(layout.leftAxis.minimum, 0.0);
    QTEST(layout.leftAxis.step, "leftStep");
    QTEST(QList<double>(layout.bottomAxis.labels.begin(), layout.bottomAxis.labels.end()), "bottomLabels");

    if (layout.leftAxis.maximum > 0) {
        // Zero lies on the bottom frame line and the maximum 5 pixels below the top one, while a
        // negative value falls outside the plot instead of being pulled up to the axis.
        QCOMPARE(layout.leftAxis.pixelOf(0), plot.bottom());
        QCOMPARE(layout.leftAxis.pixelOf(layout.leftAxis.maximum), plot.top() + 5);
        QVERIFY(layout.leftAxis.pixelOf(-1) > plot.bottom());
    } else {
        // With a range of 0 there is no proportion to compute, so the value 0 is expected in the
        // plot's middle row.
        QCOMPARE(layout.leftAxis.pixelOf(0), (plot.top() + plot.bottom() + 1) / 2);
    }
    // The outer intervals stand a full bar width inside the frame, at least 5 pixels. At 1023
    // pixels wide the bar width is 42, so interval 8 is at column 1012 - 42 = 970.
    const int inset = std::max(layout.barWidth, 5);
    QCOMPARE(layout.bottomAxis.pixelOf(1), plot.left() + inset);
    QCOMPARE(layout.bottomAxis.pixelOf(8), plot.right() - inset);
    // The outer bars lie wholly inside the frame.
    QVERIFY(layout.barOf(content.series[Series::Errors].front()).left() > plot.left());
    QVERIFY(layout.barOf(content.series[Series::Errors].back()).right() < plot.right());

    // Labels do not crowd: adjacent ones are a label's extent apart.
    const QFontMetrics metrics(ChartFonts::standard().label);
    const auto &left = layout.leftAxis.labels;
    // Rows count downwards, so the smaller label has the larger pixel and is the one subtracted
    // from. An axis with a single label has no pair to check.
    for (std::size_t i = 1; i < left.size(); ++i)
        QVERIFY(layout.leftAxis.pixelOf(left[i - 1]) - layout.leftAxis.pixelOf(left[i]) >= metrics.height());
    const auto &bottom = layout.bottomAxis.labels;
    for (std::size_t i = 1; i < bottom.size(); ++i)
        QVERIFY(layout.bottomAxis.pixelOf(bottom[i]) - layout.bottomAxis.pixelOf(bottom[i - 1])
                > metrics.horizontalAdvance(axisLabelText(bottom[i])));
}

void ChartLayoutTest::emptyBottomTitleGivesItsRowToThePlot()
{
    ChartContent content = chartContentOf(TypicalResult);
    const ChartFonts fonts = ChartFonts::standard();
    const ChartLayout titled = layOutChart(content, {1023, 369}, fonts);
    // Only the title differs between the two layouts, so every change measured below comes from
    // its absence.
    content.bottomAxisTitle.clear();
    const ChartLayout untitled = layOutChart(content, {1023, 369}, fonts);

    QVERIFY(!titled.bottomTitleRect.isEmpty());
    QVERIFY(untitled.bottomTitleRect.isEmpty());
    // The plot grows downwards by exactly one line of the title's font; its other three edges and
    // the foot must not move.
    QCOMPARE(untitled.plotRect.bottom() - titled.plotRect.bottom(), QFontMetrics(fonts.axisTitle).height());
    QCOMPARE(untitled.plotRect.topLeft(), titled.plotRect.topLeft());
    QCOMPARE(untitled.plotRect.right(), titled.plotRect.right());
    QCOMPARE(untitled.footRect, titled.footRect);
}

void ChartLayoutTest::hugeValuesGetFewLabels_data()
{
    QTest::addColumn<ChartContent>("content");
    QTest::addColumn<double>("leftMaximum");
    QTest::addColumn<double>("leftStep");
    QTest::addColumn<int>("leftLabels");
    QTest::addColumn<QString>("topLabel");

    // Values a result may hold, each far too many labels apart at step 1 for the axis's pixels.
    const auto &solutions = TypicalResult.solutions;
    const auto &errors = TypicalResult.errors;
    // The maximum is 1e10 + 2 * 2.9. A step of 1e9 labels 0 to 1e10, which makes 11 labels, the
    // top one written out in full.
    QTest::newRow("mean 1e10") << chartContentOf({solutions, errors, 1e10, 2.9}) << 1e10 + 5.8 << 1e9 << 11
                               << "10000000000";
    // Here a solution sets the maximum, as the mean plus 2 SD is only 7250000. Steps of 1e6 from 0
    // stop at 9000000, giving 10 labels.
    QTest::newRow("solutions of 7 digits") << chartContentOf({{9999999, 34, 28, 36, 0, 31, 33, 29}, errors, 1250000, 3e6})
                                           << 9999999.0 << 1e6 << 10 << "9000000";
    // Mean + 2 SD overflows to infinity and mean - 2 SD to minus infinity; the mean stays.
    QTest::newRow("2 SD beyond the largest double") << chartContentOf({solutions, errors, 1e308, 1e308}) << 1e308 << 1e307
                                                    << 11 << "1e+308";
}

void ChartLayoutTest::hugeValuesGetFewLabels()
{
    QFETCH(ChartContent, content);
    const ChartLayout layout = layOutChart(content, {1023, 369}, ChartFonts::standard());
    const auto &labels = layout.leftAxis.labels;

    QTEST(layout.leftAxis.maximum, "leftMaximum");
    QTEST(layout.leftAxis.step, "leftStep");
    // Checked before front() and back() are called below, which need at least one label.
    QTEST(int(labels.size()), "leftLabels");
    QCOMPARE(labels.front(), 0.0);
    QTEST(axisLabelText(labels.back()), "topLabel");
    QCOMPARE(layout.leftAxis.pixelOf(layout.leftAxis.maximum), layout.plotRect.top() + 5);
    QCOMPARE(QList<double>(layout.bottomAxis.labels.begin(), layout.bottomAxis.labels.end()),
             (QList<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// pixelOf() must limit its result before it becomes an int, since converting a double beyond int's
// range is undefined in C++. Rows grow downwards, so values far above give the negative limit; NaN
// is expected there too.
void ChartLayoutTest::farValuesStayNearThePlot_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("row");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("within the range") << 37.0 << 10;
    QTest::newRow("far above") << 1e300 << -PixelLimit;
    QTest::newRow("far below") << -1e300 << PixelLimit;
    QTest::newRow("infinity") << infinity << -PixelLimit;
    QTest::newRow("minus infinity") << -infinity << PixelLimit;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << -PixelLimit;
}

void ChartLayoutTest::farValuesStayNearThePlot()
{
    QFETCH(double, value);
    // A scale built by hand, without a layout: the maximum of 37 maps to row 10, and larger values
    // to smaller rows.
    AxisScale rows;
    rows.maximum = 37;
    rows.minimumPixel = 300;
    rows.maximumPixel = 10;
    QTEST(rows.pixelOf(value), "row");
}

// Creates the application object before the tests run; QFontMetrics needs one.
QTEST_MAIN(ChartLayoutTest)
#include "tst_chart_layout.moc"
