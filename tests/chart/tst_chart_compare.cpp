// The comparison chart: its layout as a function of its content, the styles that keep up to seven
// results apart, the keys that walk its points, and its drawing against reference pictures.
#include "CompareFixture.h"
#include "ReferencePicture.h"

#include "ComparePainter.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <set>

// Builds comparison charts from the shared fixture and checks the computed layout, the style of
// each result, the key handling and the finished pixels. Content flows one way: compareContent
// feeds layOutCompare, whose layout is either measured in layout() or handed on to paintCompare by
// drawn(). The test methods share no state, so each can run alone. The fixture and the expected
// numbers belong together: changing its formula changes the axis maxima, the spoken texts and the
// reference pictures. QTest's data tables can hold these two types only because they are declared
// as meta types here.
Q_DECLARE_METATYPE(CompareContent)
Q_DECLARE_METATYPE(std::optional<ComparedPoint>)

namespace {

const QString ReferenceFolder = QStringLiteral(TALLYSCOPE_REFERENCE_PICTURES);

// Lays out and paints with one set of fonts, since text painted in other fonts than those measured
// would not fit its rectangles. The image starts with undefined pixels, so a repeatable comparison
// relies on paintCompare covering all of it.
QImage drawn(const CompareContent &content, std::optional<ComparedPoint> marked)
{
    QImage picture(ChartSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    const ChartFonts fonts = ChartFonts::standard();
    paintCompare(painter, content, layOutCompare(content, ChartSize, fonts), fonts, QApplication::palette(), marked);
    return picture;
}

} // namespace

class ChartCompareTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void stylesStayApart();
    void keys_data();
    void keys();
    void pointTexts();
    void paintsAsReference_data();
    void paintsAsReference();
};

void ChartCompareTest::layout_data()
{
    QTest::addColumn<CompareContent>("content");
    QTest::addColumn<double>("leftMaximum");
    // Result i peaks at 31 + 2 * i, reached at k = 1 and k = 2. For two results that is 33, level
    // with the band's high edge of 33; for seven it is 31 + 12 = 43, above the band, so dropping
    // the band changes nothing.
    QTest::newRow("two results") << compareContent(2) << 33.0;
    QTest::newRow("seven results") << compareContent(7) << 43.0;
    QTest::newRow("seven, no band") << compareContent(7, false) << 43.0;
    // Only the band reaches 60 here, as the results stop at 33, so the row fails if the axis takes
    // its maximum from the results alone.
    QTest::newRow("band above every result") << [] {
        CompareContent content = compareContent(2);
        content.band->high = 60;
        return content;
    }() << 60.0;
}

void ChartCompareTest::layout()
{
    QFETCH(CompareContent, content);
    const ChartFonts fonts = ChartFonts::standard();
    const CompareLayout layout = layOutCompare(content, ChartSize, fonts);
    const ChartLayout &frame = layout.frame;
    const QRect plot = frame.plotRect;
    const int sideMargin = int(std::lround(ChartSize.width() * 0.01));

    // The frame is the result chart's, narrowed by the legend alone.
    const ChartLayout alone = layOutChart(frameOf(content), ChartSize, fonts);
    QCOMPARE(plot.top(), alone.plotRect.top());
    QCOMPARE(plot.bottom(), alone.plotRect.bottom());
    QCOMPARE(plot.left(), alone.plotRect.left());
    // QRect::right() is the last column inside the rectangle, so + 1 gives the first column
    // outside it and exactly LegendGap columns stay free.
    QCOMPARE(layout.legendRect.left(), plot.right() + 1 + LegendGap);
    QCOMPARE(layout.legendRect.right(), ChartSize.width() - sideMargin - 1);
    QCOMPARE(frame.bottomAxis.labels, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    QTEST(frame.leftAxis.maximum, "leftMaximum");
    QCOMPARE(frame.leftAxis.minimum, 0.0);

    // One legend row per result and one more for the band if there is one: seven results give 8
    // rows, or 7 without the band.
    const std::size_t rows = content.results.size() + (content.band ? 1 : 0);
    QCOMPARE(layout.legendRows.size(), rows);
    const QFontMetrics metrics(fonts.axisTitle);
    for (std::size_t row = 0; row < rows; ++row) {
        const QRect &rect = layout.legendRows[row];
        QVERIFY(layout.legendRect.contains(rect));
        QVERIFY(rect.width() >= LegendSampleWidth + LabelGap + metrics.horizontalAdvance(legendText(content, int(row))));
        if (row > 0)
            QCOMPARE(rect.top(), layout.legendRows[row - 1].bottom() + 1);
    }
    QVERIFY(layout.legendRect.bottom() < plot.bottom());

    // Takes the frame lines off each side, so a point lying on the frame counts as outside.
    const QRect interior = plot.adjusted(1, 1, -1, -1);
    for (int result = 0; result < int(content.results.size()); ++result)
        for (int k = 0; k < IntervalCount; ++k) {
            const QPoint at = layout.pixelOf(content, result, k);
            QVERIFY(interior.contains(at));
            // Intervals count from 0 in the content and from 1 on the axis, hence k + 1.
            QCOMPARE(at.x(), frame.bottomAxis.pixelOf(k + 1));
        }
}

void ChartCompareTest::stylesStayApart()
{
    // Sets drop duplicates, so each ends up with MostCompared entries only if no two results share
    // a colour or a marker shape.
    std::set<QRgb> colours;
    std::set<MarkerShape> shapes;
    for (int i = 0; i < MostCompared; ++i) {
        const CompareStyle style = CompareStyle::of(i);
        colours.insert(style.colour.rgb());
        shapes.insert(style.marker);
        // Dark enough to show on white.
        QVERIFY2(qGray(style.colour.rgb()) < 200, qPrintable(style.colour.name()));
        // Next to each other in the legend, two results differ in their line as well.
        if (i > 0)
            QVERIFY(style.line != CompareStyle::of(i - 1).line);
    }
    QCOMPARE(int(colours.size()), MostCompared);
    QCOMPARE(int(shapes.size()), MostCompared);
}

void ChartCompareTest::keys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("results");
    QTest::addColumn<std::optional<ComparedPoint>>("selected");
    // Spells out the optional, because the value streamed into a row has to be of exactly the
    // column's type.
    const auto at = [](int result, int interval) { return std::optional<ComparedPoint>(ComparedPoint{result, interval}); };

    // With nothing selected, a key does not move but selects the first point; Down gives (0, 0),
    // not (1, 0). The rows below therefore spend their first key on getting a selection.
    QTest::newRow("first key: the first point") << QList<int>{Qt::Key_Down} << 3 << at(0, 0);
    QTest::newRow("Right, Right") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3 << at(0, 2);
    QTest::newRow("Down twice") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down} << 3 << at(2, 0);
    // The selection stops at the last result instead of wrapping: (0, 0), (1, 0), then still (1,
    // 0).
    QTest::newRow("Down past the last") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 2 << at(1, 0);
    QTest::newRow("Up past the first") << QList<int>{Qt::Key_Right, Qt::Key_Up} << 3 << at(0, 0);
    QTest::newRow("End, Right stays") << QList<int>{Qt::Key_Right, Qt::Key_End, Qt::Key_Right} << 3 << at(0, 7);
    // Passes through (0, 0), (0, 7), (0, 6) and (1, 6) to (1, 0): Down keeps the interval and Home
    // keeps the result.
    QTest::newRow("End, Left, Home") << QList<int>{Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_Down, Qt::Key_Home}
                                     << 3 << at(1, 0);
    QTest::newRow("another key") << QList<int>{Qt::Key_A} << 3 << std::optional<ComparedPoint>();
}

void ChartCompareTest::keys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, results);
    std::optional<ComparedPoint> selected;
    for (const int key : keys) {
        // An empty answer leaves the selection as it was, so an unrelated key cannot clear it.
        if (const auto next = pointSelectedByKey(key, Qt::NoModifier, selected, results))
            selected = next;
    }
    QTEST(selected, "selected");
    // These two hold after every row, with or without a selection: a key with Ctrl is not taken,
    // and a chart without results has no point to select.
    QVERIFY(!pointSelectedByKey(Qt::Key_Right, Qt::ControlModifier, selected, results));
    QVERIFY(!pointSelectedByKey(Qt::Key_Right, Qt::NoModifier, selected, 0));
}

void ChartCompareTest::pointTexts()
{
    const CompareContent content = compareContent(3);
    // Result 2 at k = 4 has 30 + 4 + 1 - 2 = 33 solutions and (4 + 2) % 3 = 0 errors; the text
    // counts the interval from 1.
    QCOMPARE(comparedPointText(content, {2, 4}), QStringLiteral("P0412_2026-12-03, интервал 5: решено 33, ошибок 0"));
    QCOMPARE(comparedIntervalName(content, {0, 0}), QStringLiteral("Интервал 1: решено 30, ошибок 0"));
    // One past the last result and one past the last interval: both give an empty text.
    QCOMPARE(comparedPointText(content, {3, 0}), QString());
    QCOMPARE(comparedPointText(content, {0, 8}), QString());
}

void ChartCompareTest::paintsAsReference_data()
{
    QTest::addColumn<int>("results");
    QTest::addColumn<std::optional<ComparedPoint>>("marked");
    QTest::newRow("compare-2") << 2 << std::optional<ComparedPoint>();
    QTest::newRow("compare-7") << 7 << std::optional<ComparedPoint>();
    QTest::newRow("compare-3-marked") << 3 << std::optional<ComparedPoint>(ComparedPoint{1, 3});
}

void ChartCompareTest::paintsAsReference()
{
    QFETCH(int, results);
    QFETCH(std::optional<ComparedPoint>, marked);
    // The row's tag is also the file name of its reference picture, so renaming a row means
    // renaming the picture.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QImage picture = drawn(compareContent(results), marked);
    const QString differs = differenceFromReference(picture, ReferenceFolder + QLatin1Char('/') + name + QStringLiteral(".png"),
                                                    QStringLiteral("tallyscope-%1.png").arg(name));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

QTEST_MAIN(ChartCompareTest)
#include "tst_chart_compare.moc"
