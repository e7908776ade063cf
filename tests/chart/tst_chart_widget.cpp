// The chart widget on the offscreen screen: what it paints, when it repaints, and what the
// pointer raises.
#include "ChartFixture.h"
#include "PaintCounter.h"
#include "PictureCompare.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A shown chart with a result, the typical one unless named, painted once so that its layout is
// known.
class ShownChart {
public:
    // Fixes the size before showing, then waits for the exposure and for a plot rectangle that is
    // not empty. Tests can read layout() and send pointer events as soon as the object exists.
    explicit ShownChart(const ChartResult &result = TypicalResult)
    {
        chart.setGeometry(0, 0, 1023, 369);
        addResult(chart, result);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(!chart.PlotRect().isEmpty());
    }
    ResultChart chart;

    // Works out the pixel from the chart's present layout; index counts from 0, so bar 3 belongs
    // to interval 4.
    QPoint barCentre(int index) const
    {
        return chart.layout().barOf(chart.content().series[Series5secNpl][index]).center();
    }
    // The marker's own point on the solutions line, where the neighbouring segments meet as well.
    QPoint markerCentre(int index) const
    {
        return chart.layout().pixelOf(chart.content().series[Series5sec][index]);
    }
};

} // namespace

// Each test builds a chart of its own, so clicks, paints and titles of one cannot leak into the
// next.
class ChartWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void paintsColoursWhereTheyBelong();
    void identicalBottomTitleRepaintsOnce();
    void bottomTitleIsOneCentredLine_data();
    void bottomTitleIsOneCentredLine();
    void pressesRaiseClickSeries_data();
    void pressesRaiseClickSeries();
    void doubleClickIsTwoPresses();
    void everyMoveIsReported();
    void barUnderPointerReadsTheCurrentPointer();
    void hugeValuesPaintAndHit_data();
    void hugeValuesPaintAndHit();
};

// Samples single pixels whose colour follows from the layout: fills, outlines, frame, axis lines
// and background. The grabbed image has to be as large as the widget in pixels, or layout
// coordinates would not match the picture.
void ChartWidgetTest::paintsColoursWhereTheyBelong()
{
    ShownChart shown;
    const QImage image = shown.chart.grab().toImage();
    const ChartLayout &layout = shown.chart.layout();
    const QRect plot = layout.plotRect;
    const QRect bar = layout.barOf(shown.chart.content().series[Series5secNpl][3]);
    const QPoint marker = shown.markerCentre(1);
    const auto colourAt = [&](QPoint p) { return image.pixelColor(p); };

    QCOMPARE(image.size(), QSize(1023, 369));
    QCOMPARE(colourAt(bar.center()), QColor(255, 0, 0));
    // Outlines are drawn on the bar's own first and last columns and its top row, the same pixels
    // that barOf() reports as its edges.
    QCOMPARE(colourAt({bar.left(), bar.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({bar.right(), bar.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({bar.center().x(), bar.top()}), QColor(Qt::black));
    QCOMPARE(colourAt(marker), QColor(0, 128, 0));
    // The marker's outline runs four pixels from its centre, as far as the marker is hit by a
    // press.
    QCOMPARE(colourAt(marker + QPoint(4, 0)), QColor(Qt::black));
    QCOMPARE(colourAt(marker + QPoint(0, -4)), QColor(Qt::black));
    // Between bars 1 and 2, below the lines and off the grid lines.
    const QPoint empty((shown.barCentre(0).x() + shown.barCentre(1).x()) / 2 + 3, plot.bottom() - 3);
    QCOMPARE(colourAt(empty), QColor(Qt::white));
    QCOMPARE(colourAt({plot.right(), plot.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({plot.center().x(), plot.top()}), QColor(Qt::black));
    // On the right the frame is one pixel wide, so the next column inwards is already background.
    QCOMPARE(colourAt({plot.right() - 1, plot.center().y()}), QColor(Qt::white));
    // The axis lines are two pixels wide, the outer one outside the frame.
    QCOMPARE(colourAt({plot.left() - 1, plot.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({empty.x(), plot.bottom() + 1}), QColor(Qt::black));
    // Diagonally outside the top left corner the widget's background shows: the axis line does not
    // reach above the frame.
    QCOMPARE(colourAt({plot.left() - 1, plot.top() - 1}), shown.chart.palette().color(QPalette::Button));
    QCOMPARE(colourAt({2, 2}), shown.chart.palette().color(QPalette::Button));
}

void ChartWidgetTest::identicalBottomTitleRepaintsOnce()
{
    ShownChart shown;
    // Installed after the chart has been shown and painted, so the first paint is not counted.
    PaintCounter paints(shown.chart);
    for (int i = 0; i < 3; ++i) {
        shown.chart.setBottomAxisTitle(barLabel(4));
        // Lets a pending repaint run after every call. Qt merges repaint requests that wait
        // together, so without this three requests would look like one and the test would prove
        // nothing.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(paints.count, 1);
    shown.chart.setBottomAxisTitle(IntervalAxisTitle);
    QTRY_COMPARE(paints.count, 2);
}

void ChartWidgetTest::bottomTitleIsOneCentredLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("oneToolkitLine");   // narrow enough for the toolkit to draw as one line

    // 47 characters with mixed scripts, digits and pairs such as AV, Ty and fi that a font may
    // kern or join, so text drawn in separate pieces could shift against text drawn whole.
    const QString details = QStringLiteral(" 4+3=5 (7); 3+9=13 (12); ошибка AV Ty fi, \"7.\";");
    // Takes one copy more than the division gives and cuts the rest: for 500 characters 500 / 47 +
    // 1 = 11 copies, 517 characters, cut to 500.
    const auto repeated = [&](qsizetype length) { return details.repeated(length / details.size() + 1).left(length); };
    QTest::newRow("interval title") << IntervalAxisTitle << true;
    QTest::newRow("a label wider than the chart") << repeated(500) << true;
    // The line then starts left of the chart, half a step of the toolkit's grid off it.
    QTest::newRow("2000 characters") << repeated(2000) << true;
    QTest::newRow("10000 characters") << repeated(10000) << true;
    // Qt's single-line flag treats these characters as spaces, so the title must stay on one line
    // and keep the same width as the toolkit's.
    QTest::newRow("tab, lone CR and lone LF") << "a\tb\rc\nd" + repeated(300) << true;
    QTest::newRow("1 MiB label") << repeated(1 << 20) << true;
    QTest::newRow("5 MiB label") << repeated(5 << 20) << false;
    QTest::newRow("5 MiB label without a space") << QString(5 << 20, u'ж') << false;
}

// Centred on the plot, cut at the chart's edges, never over the plot, the title or the foot.
void ChartWidgetTest::bottomTitleIsOneCentredLine()
{
    QFETCH(QString, title);
    QFETCH(bool, oneToolkitLine);
    ResultChart chart;
    chart.setGeometry(0, 0, 1023, 369);
    addResult(chart, TypicalResult);
    // A single space keeps the title row in the layout but draws no ink. An empty title would give
    // the row to the plot, and the blank picture would no longer match the titled one.
    chart.setBottomAxisTitle(QStringLiteral(" "));
    const QImage blank = drawingOf(chart);
    const QRect row = chart.layout().bottomTitleRect;
    QVERIFY(!row.isEmpty());

    chart.setBottomAxisTitle(title);
    const QImage drawn = drawingOf(chart);
    // A title of any length leaves its row where it is; it neither wraps nor takes space from the
    // plot.
    QCOMPARE(chart.layout().bottomTitleRect, row);
    if (oneToolkitLine) {
        // Pixel for pixel what the toolkit draws for the whole text.
        QImage expected = blank;
        QPainter painter(&expected);
        painter.setClipRect(expected.rect());
        painter.setFont(ChartFonts::standard().axisTitle);
        painter.setPen(Qt::black);
        // Not clipping to the row lets a long title run past both its ends, up to the edges of the
        // image set as clip above. Centring in the row keeps the middle of the text in the middle
        // of the plot.
        painter.drawText(row, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, title);
        painter.end();
        const std::optional<QPoint> differs = firstDifference(drawn, expected);
        QVERIFY2(!differs, differs ? qPrintable(QStringLiteral("differs at %1, %2").arg(differs->x()).arg(differs->y())) : "");
        return;
    }
    // Glyphs may reach a little past the row, so two pixels above and below are left out; every
    // other row must equal the blank picture.
    const int inkTop = row.top() - 2;
    const int inkBottom = row.bottom() + 2;
    for (int y = 0; y < drawn.height(); ++y) {
        if (y >= inkTop && y <= inkBottom)
            continue;
        for (int x = 0; x < drawn.width(); ++x)
            QVERIFY2(drawn.pixel(x, y) == blank.pixel(x, y), qPrintable(QStringLiteral("row %1 changed").arg(y)));
    }
    // Inked from the left edge to the right.
    const auto inkedBetween = [&](int left, int right) {
        // Counts only dark pixels as ink, so the light background does not pass for text.
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = left; x <= right; ++x)
                if (qGray(drawn.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    // The title is far wider than the chart, so ink is expected within 20 columns of either side;
    // the outermost column at each side is left out.
    QVERIFY(inkedBetween(1, 20));
    QVERIFY(inkedBetween(drawn.width() - 21, drawn.width() - 2));
}

void ChartWidgetTest::pressesRaiseClickSeries_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("series");   // -1: nothing raised
    QTest::addColumn<int>("index");

    QTest::newRow("left on bar 3") << "bar 3" << int(Qt::LeftButton) << int(Series5secNpl) << 3;
    QTest::newRow("right on bar 3") << "bar 3" << int(Qt::RightButton) << int(Series5secNpl) << 3;
    QTest::newRow("middle on bar 3") << "bar 3" << int(Qt::MiddleButton) << int(Series5secNpl) << 3;
    // Marker 1 is also the end of segment 0, and a segment reports its first point, so the index
    // is 0 and not 1.
    QTest::newRow("marker where segment 0 ends") << "marker 1" << int(Qt::LeftButton) << int(Series5sec) << 0;
    QTest::newRow("outside the plot") << "margin" << int(Qt::LeftButton) << -1 << 0;
}

void ChartWidgetTest::pressesRaiseClickSeries()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(int, series);
    ShownChart shown;
    QSignalSpy clicks(&shown.chart, &ResultChart::OnClickSeries);
    const QPoint at = where == "bar 3"      ? shown.barCentre(3)
                      : where == "marker 1" ? shown.markerCentre(1)
                                            : QPoint(3, 3);

    QTest::mousePress(&shown.chart, Qt::MouseButton(button), Qt::ShiftModifier, at);
    // The signal comes with the press; the second check below shows that the release adds none.
    QCOMPARE(clicks.size(), series >= 0 ? 1 : 0);
    QTest::mouseRelease(&shown.chart, Qt::MouseButton(button), Qt::ShiftModifier, at);
    QCOMPARE(clicks.size(), series >= 0 ? 1 : 0);
    // Nothing was raised, so there is no first click to read.
    if (series < 0)
        return;
    const QList<QVariant> click = clicks.first();
    // The arguments are series, index, button, modifiers, x and y. Shift is held in every row so
    // that a dropped modifier shows up.
    QCOMPARE(click.at(0).value<SeriesIndex>(), SeriesIndex(series));
    QTEST(click.at(1).toInt(), "index");
    QCOMPARE(click.at(2).value<Qt::MouseButton>(), Qt::MouseButton(button));
    QCOMPARE(click.at(3).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(QPoint(click.at(4).toInt(), click.at(5).toInt()), at);
}

void ChartWidgetTest::doubleClickIsTwoPresses()
{
    ShownChart shown;
    QSignalSpy clicks(&shown.chart, &ResultChart::OnClickSeries);
    // Through the window, as the window system delivers it: press, release, press, double click.
    QTest::mouseDClick(shown.chart.windowHandle(), Qt::LeftButton, {}, shown.barCentre(0));
    // Four events, two signals: the second press must be neither lost nor counted again as a
    // double click.
    QCOMPARE(clicks.size(), 2);
}

void ChartWidgetTest::everyMoveIsReported()
{
    ShownChart shown;
    QSignalSpy moves(&shown.chart, &ResultChart::OnMouseMove);
    const QPoint from = shown.barCentre(5);
    QTest::mouseMove(&shown.chart, from);
    // One pixel further on, and then outside the plot: moves are reported even if the pointer
    // stays on the same bar or leaves them all.
    QTest::mouseMove(&shown.chart, from + QPoint(1, 0));
    QTest::mouseMove(&shown.chart, QPoint(2, 2));
    QCOMPARE(moves.size(), 3);
    QCOMPARE(QPoint(moves.last().at(1).toInt(), moves.last().at(2).toInt()), QPoint(2, 2));
}

// Moves the real cursor instead of sending events, and retries because the new position may take a
// moment to arrive. Over a marker the answer is -1, as only bars count.
void ChartWidgetTest::barUnderPointerReadsTheCurrentPointer()
{
    ShownChart shown;
    QCursor::setPos(shown.chart.mapToGlobal(shown.barCentre(5)));
    QTRY_COMPARE(shown.chart.BarUnderPointer(), 5);
    QCursor::setPos(shown.chart.mapToGlobal(shown.markerCentre(1)));
    QTRY_COMPARE(shown.chart.BarUnderPointer(), -1);
}

// In the second row 2 SD exceeds the largest double, so the outer lines have no finite place while
// the mean line must still be drawn and hit.
void ChartWidgetTest::hugeValuesPaintAndHit_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");

    QTest::newRow("mean 1e10") << 1e10 << 1e9;
    QTest::newRow("2 SD beyond the largest double") << 1e308 << 1e308;
}

void ChartWidgetTest::hugeValuesPaintAndHit()
{
    QFETCH(double, mean);
    QFETCH(double, sd);
    ShownChart shown({TypicalResult.solutions, TypicalResult.errors, mean, sd});
    QSignalSpy clicks(&shown.chart, &ResultChart::OnClickSeries);
    const auto &means = shown.chart.content().series[Series5secAv];
    // Between intervals 4 and 5, where the solutions and the bars lie far below the mean.
    const QPoint onMean = (shown.chart.layout().pixelOf(means[3]) + shown.chart.layout().pixelOf(means[4])) / 2;

    // Painting and hit testing must agree on where the line runs at this scale: the pixel is blue
    // and a click on it reports the mean's segment.
    QCOMPARE(shown.chart.grab().toImage().pixelColor(onMean), QColor(Qt::blue));
    QTest::mouseClick(&shown.chart, Qt::LeftButton, {}, onMean);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().at(0).value<SeriesIndex>(), Series5secAv);
    // The segment from point 3 to point 4 is known by its first point.
    QCOMPARE(clicks.first().at(1).toInt(), 3);
}

QTEST_MAIN(ChartWidgetTest)
#include "tst_chart_widget.moc"
