// The chart widget on the offscreen screen: what it paints, when it repaints, what the pointer
// and the keys raise, the mark of an interval selected by keys, and what assistive technology
// learns of the chart.
#include "ChartFixture.h"
#include "PaintCounter.h"
#include "PictureCompare.h"

#include "ChartAccessible.h"
#include "ChartAccessibleFactory.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A shown chart with a result, the typical one unless named, painted once so that its layout is
// known.
class ShownChart {
public:
    explicit ShownChart(const ChartResult &result = TypicalResult)
    {
        // The size the layout tests use, so their geometry applies here too.
        chart.setGeometry(0, 0, 1023, 369);
        addResult(chart, result);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The plot rectangle is empty until the chart has painted. The position helpers below read
        // the layout, so they must not run earlier.
        QTRY_VERIFY(!chart.plotRect().isEmpty());
    }
    ResultChart chart;

    // The index counts from 0. The result is in the chart's own coordinates and is computed from
    // the current layout at each call.
    QPoint barCentre(int index) const
    {
        return chart.layout().barOf(chart.content().series[Series::Errors][index]).center();
    }
    QPoint markerCentre(int index) const
    {
        return chart.layout().pixelOf(chart.content().series[Series::Solved][index]);
    }
};

// A chart with the typical result beside a line edit in one active window, the chart focused.
class FocusedChart {
public:
    FocusedChart()
    {
        auto *layout = new QVBoxLayout(&window);
        // Without margins the chart starts at the window's left and top edges.
        layout->setContentsMargins(0, 0, 0, 0);
        chart = new ResultChart;
        // A fixed size keeps the box layout from stretching the chart when the window is shown.
        chart->setFixedSize(1023, 369);
        // The layout belongs to the window, so adding a widget makes the window its parent. The
        // window deletes both widgets; the raw pointers below do not own them.
        layout->addWidget(chart);
        layout->addWidget(other = new QLineEdit);
        addResult(*chart, TypicalResult);
        window.show();
        window.activateWindow();
        // A widget holds the keyboard focus only in an active window, so activation must be
        // complete before the chart asks for focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        chart->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chart->hasFocus());
        QTRY_VERIFY(!chart->plotRect().isEmpty());
    }
    QWidget window;
    ResultChart *chart;
    QLineEdit *other;

    QPoint barCentre(int index) const
    {
        return chart->layout().barOf(chart->content().series[Series::Errors][index]).center();
    }
    // The rectangle in which the mark of this interval is painted, found with the same function
    // and fonts for every test that looks at the mark.
    QRect markOf(int index) const
    {
        return intervalMarkOf(chart->layout(), chart->content().series[Series::Errors][index], ChartFonts::standard());
    }
};

// Every pixel of `image` within `rect` that has `colour`.
int pixelsOf(const QImage &image, const QRect &rect, const QColor &colour)
{
    // Both ends of the rectangle are included, and it must lie within the image. Each comparison
    // adds 0 or 1.
    int found = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            found += image.pixelColor(x, y) == colour;
    return found;
}

// The events that may end the mark of a key-selected interval; markEnds() triggers one for each
// row of its table.
enum MarkEnd { FocusToAnotherWidget, WindowDeactivated, MenuOpened, PointerOverPlot, PointerOverAxisLabels,
               PressOnBar, PressBesideTheSeries, BarsCleared };

// The chart's content again without its bars.
void clearBars(ResultChart &chart)
{
    // Works on a copy, so the chart sees the change only through setContent(), as a whole.
    ChartContent content = chart.content();
    content.series[Series::Errors].clear();
    chart.setContent(std::move(content));
}

} // namespace

// Lets the enumeration serve as a column type in markEnds_data().
Q_DECLARE_METATYPE(MarkEnd)

class ChartWidgetTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test. The accessibility tests obtain the chart's
    // interface from Qt, which finds it through this factory.
    void initTestCase() { installChartAccessibleFactory(); }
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
    void keysSelectAndMarkTheInterval();
    void markEnds_data();
    void markEnds();
    void keyOnTheMarkedIntervalDoesNothing();
    void otherKeysGoOn();
    void accessibleChartAndIntervals();
    void accessibleFocusFollowsTheMark();
};

void ChartWidgetTest::paintsColoursWhereTheyBelong()
{
    ShownChart shown;
    // The system's button face, as Windows gives it to the window: the chart keeps its own.
    QPalette system = shown.chart.palette();
    // One shade away from the 239 expected below, so a chart that took its face from the palette
    // would fail.
    system.setColor(QPalette::Button, QColor(240, 240, 240));
    system.setColor(QPalette::Light, QColor(250, 250, 250));
    shown.chart.setPalette(system);
    const QImage image = shown.chart.grab().toImage();
    const ChartLayout &layout = shown.chart.layout();
    const QRect plot = layout.plotRect;
    const QRect bar = layout.barOf(shown.chart.content().series[Series::Errors][3]);
    const QPoint marker = shown.markerCentre(1);
    const auto colourAt = [&](QPoint p) { return image.pixelColor(p); };

    QCOMPARE(image.size(), QSize(1023, 369));
    QCOMPARE(colourAt(bar.center()), QColor(255, 0, 0));
    // The bar's outline lies on its own first and last columns and its top row, inside the
    // rectangle that barOf() returns.
    QCOMPARE(colourAt({bar.left(), bar.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({bar.right(), bar.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({bar.center().x(), bar.top()}), QColor(Qt::black));
    QCOMPARE(colourAt(marker), QColor(0, 128, 0));
    // The marker's outline is 4 pixels from its centre, the same distance at which the hit tests
    // still find it.
    QCOMPARE(colourAt(marker + QPoint(4, 0)), QColor(Qt::black));
    QCOMPARE(colourAt(marker + QPoint(0, -4)), QColor(Qt::black));
    // Between bars 1 and 2, below the lines and off the grid lines.
    const QPoint empty((shown.barCentre(0).x() + shown.barCentre(1).x()) / 2 + 3, plot.bottom() - 3);
    QCOMPARE(colourAt(empty), QColor(Qt::white));
    QCOMPARE(colourAt({plot.right(), plot.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({plot.center().x(), plot.top()}), QColor(Qt::black));
    // White right beside the frame column: the right frame line does not extend inwards.
    QCOMPARE(colourAt({plot.right() - 1, plot.center().y()}), QColor(Qt::white));
    // The axis lines are two pixels wide, the outer one outside the frame.
    QCOMPARE(colourAt({plot.left() - 1, plot.center().y()}), QColor(Qt::black));
    QCOMPARE(colourAt({empty.x(), plot.bottom() + 1}), QColor(Qt::black));
    const QColor face(239, 239, 239);
    // The outer pixel of the left axis line does not reach above the plot, so this corner shows
    // the chart's face.
    QCOMPARE(colourAt({plot.left() - 1, plot.top() - 1}), face);
    QCOMPARE(colourAt({2, 2}), face);
    // The topmost pixel row is lighter than the face that begins within two pixels of it.
    QCOMPARE(colourAt({image.width() / 2, 0}), QColor(Qt::white));
}

void ChartWidgetTest::identicalBottomTitleRepaintsOnce()
{
    ShownChart shown;
    PaintCounter paints(shown.chart);
    for (int i = 0; i < 3; ++i) {
        shown.chart.setBottomAxisTitle(barLabel(4));
        // Delivers any pending repaint before the next call. Without this, Qt could merge three
        // updates into one paint, and a count of 1 would prove nothing.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(paints.count, 1);
    // A different title must still repaint, so the chart compares texts and does not simply ignore
    // later calls.
    shown.chart.setBottomAxisTitle(IntervalAxisTitle);
    QTRY_COMPARE(paints.count, 2);
}

void ChartWidgetTest::bottomTitleIsOneCentredLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("oneToolkitLine");   // narrow enough for the toolkit to draw as one line

    const QString details = QStringLiteral(" 4+3=5 (7); 3+9=13 (12); ошибка AV Ty fi, \"7.\";");
    // Repeats the text once more than the whole number of times it fits, then cuts to the exact
    // length. For 500 characters of the 47-character text that is 500 / 47 + 1 = 11 copies, 517
    // characters, cut to 500.
    const auto repeated = [&](qsizetype length) { return details.repeated(length / details.size() + 1).left(length); };
    QTest::newRow("interval title") << IntervalAxisTitle << true;
    QTest::newRow("a label wider than the chart") << repeated(500) << true;
    // The line then starts left of the chart, half a step of the toolkit's grid off it.
    QTest::newRow("2000 characters") << repeated(2000) << true;
    QTest::newRow("10000 characters") << repeated(10000) << true;
    // Control characters must take the same place and look as in the toolkit's single-line
    // drawing; none of them may start a new line.
    QTest::newRow("tab, lone CR and lone LF") << "a\tb\rc\nd" + repeated(300) << true;
    QTest::newRow("1 MiB label") << repeated(1 << 20) << true;
    QTest::newRow("5 MiB label") << repeated(5 << 20) << false;
    // A text with no space offers no word boundary, so any shortening of the drawn text cannot
    // depend on finding one.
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
    // A single space keeps the title's row without putting ink in it. An empty title would hand
    // the row to the plot and shift the picture that serves as background.
    chart.setBottomAxisTitle(QStringLiteral(" "));
    const QImage blank = drawingOf(chart);
    const QRect row = chart.layout().bottomTitleRect;
    QVERIFY(!row.isEmpty());

    chart.setBottomAxisTitle(title);
    const QImage drawn = drawingOf(chart);
    // The row depends on the font and not on the text, however wide that is.
    QCOMPARE(chart.layout().bottomTitleRect, row);
    if (oneToolkitLine) {
        // Pixel for pixel what the toolkit draws for the whole text.
        QImage expected = blank;
        // Painting on the copy detaches it from blank, so blank stays as it was.
        QPainter painter(&expected);
        painter.setClipRect(expected.rect());
        painter.setFont(ChartFonts::standard().axisTitle);
        painter.setPen(Qt::black);
        // TextDontClip lets a wide text run past both ends of the row to the image's edges;
        // centring then cuts equal parts off left and right.
        painter.drawText(row, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, title);
        // The painter must finish before the image is compared.
        painter.end();
        const std::optional<QPoint> differs = firstDifference(drawn, expected);
        QVERIFY2(!differs, differs ? qPrintable(QStringLiteral("differs at %1, %2").arg(differs->x()).arg(differs->y())) : "");
        // Only the two texts of 5 * 2^20 characters go on from here; for them there is no toolkit
        // drawing to compare with, so the checks are about where ink may and must be.
        return;
    }
    // Glyphs may reach slightly beyond the font's row, so two rows above and below are left out of
    // the comparison.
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
        // A grey value below 100 counts as ink, which passes over the light background and faint
        // edge smoothing.
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = left; x <= right; ++x)
                if (qGray(drawn.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    // Twenty columns at each end, without the outermost one: 1 to 20 on the left and 1002 to 1021
    // on the right. Ink in both shows that the text runs the whole width.
    QVERIFY(inkedBetween(1, 20));
    QVERIFY(inkedBetween(drawn.width() - 21, drawn.width() - 2));
}

void ChartWidgetTest::pressesRaiseClickSeries_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("series");   // -1: nothing raised
    QTest::addColumn<int>("index");

    QTest::newRow("left on bar 3") << "bar 3" << int(Qt::LeftButton) << int(Series::Errors) << 3;
    QTest::newRow("right on bar 3") << "bar 3" << int(Qt::RightButton) << int(Series::Errors) << 3;
    QTest::newRow("middle on bar 3") << "bar 3" << int(Qt::MiddleButton) << int(Series::Errors) << 3;
    // Marker 1 stands where segment 0 ends, and the lower index is the one reported.
    QTest::newRow("marker where segment 0 ends") << "marker 1" << int(Qt::LeftButton) << int(Series::Solved) << 0;
    QTest::newRow("outside the plot") << "margin" << int(Qt::LeftButton) << -1 << 0;
}

void ChartWidgetTest::pressesRaiseClickSeries()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(int, series);
    ShownChart shown;
    QSignalSpy clicks(&shown.chart, &ResultChart::pressed);
    // Any other name in the table means the point (3, 3), which lies in the chart's margin.
    const QPoint at = where == "bar 3"      ? shown.barCentre(3)
                      : where == "marker 1" ? shown.markerCentre(1)
                                            : QPoint(3, 3);

    // The signal belongs to the press. The count is checked before and after the release to show
    // that the release adds none.
    QTest::mousePress(&shown.chart, Qt::MouseButton(button), Qt::ShiftModifier, at);
    QCOMPARE(clicks.size(), series >= 0 ? 1 : 0);
    QTest::mouseRelease(&shown.chart, Qt::MouseButton(button), Qt::ShiftModifier, at);
    QCOMPARE(clicks.size(), series >= 0 ? 1 : 0);
    // Nothing was raised, so there is no signal to take the arguments from.
    if (series < 0)
        return;
    const QList<QVariant> click = clicks.first();
    // The signal's arguments are series, index, button, modifiers, x and y, in this order.
    QCOMPARE(click.at(0).value<Series>(), Series(series));
    QTEST(click.at(1).toInt(), "index");
    QCOMPARE(click.at(2).value<Qt::MouseButton>(), Qt::MouseButton(button));
    QCOMPARE(click.at(3).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(QPoint(click.at(4).toInt(), click.at(5).toInt()), at);
}

void ChartWidgetTest::doubleClickIsTwoPresses()
{
    ShownChart shown;
    QSignalSpy clicks(&shown.chart, &ResultChart::pressed);
    // Through the window, as the window system delivers it: press, release, press, double click.
    QTest::mouseDClick(shown.chart.windowHandle(), Qt::LeftButton, {}, shown.barCentre(0));
    // Qt delivers the second press as a double-click event instead of a press, so the chart has to
    // treat both alike to reach 2.
    QCOMPARE(clicks.size(), 2);
}

void ChartWidgetTest::everyMoveIsReported()
{
    ShownChart shown;
    QSignalSpy moves(&shown.chart, &ResultChart::pointerMoved);
    const QPoint from = shown.barCentre(5);
    // Two positions on the same bar and one in the margin: a move is reported even if the bar
    // under the pointer stays the same or there is none.
    QTest::mouseMove(&shown.chart, from);
    QTest::mouseMove(&shown.chart, from + QPoint(1, 0));
    QTest::mouseMove(&shown.chart, QPoint(2, 2));
    QCOMPARE(moves.size(), 3);
    QCOMPARE(QPoint(moves.last().at(1).toInt(), moves.last().at(2).toInt()), QPoint(2, 2));
}

void ChartWidgetTest::barUnderPointerReadsTheCurrentPointer()
{
    ShownChart shown;
    QCursor::setPos(shown.chart.mapToGlobal(shown.barCentre(5)));
    // The cursor is placed in screen coordinates, and its new position may arrive with a delay, so
    // the check is repeated until it holds.
    QTRY_COMPARE(shown.chart.barUnderPointer(), 5);
    QCursor::setPos(shown.chart.mapToGlobal(shown.markerCentre(1)));
    // Interval 2 has no errors, so its bar has height 0 and the marker far above it has no bar
    // underneath.
    QTRY_COMPARE(shown.chart.barUnderPointer(), -1);
}

void ChartWidgetTest::hugeValuesPaintAndHit_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");

    QTest::newRow("mean 1e10") << 1e10 << 1e9;
    // Twice the deviation overflows a double, so the lines at 2 SD have infinite values, while the
    // mean stays finite and must be drawn and hit.
    QTest::newRow("2 SD beyond the largest double") << 1e308 << 1e308;
}

void ChartWidgetTest::hugeValuesPaintAndHit()
{
    QFETCH(double, mean);
    QFETCH(double, sd);
    ShownChart shown({TypicalResult.solutions, TypicalResult.errors, mean, sd});
    QSignalSpy clicks(&shown.chart, &ResultChart::pressed);
    // All points of the mean have the same value, so the line is horizontal and the middle of two
    // neighbours lies exactly on it.
    const auto &means = shown.chart.content().series[Series::Mean];
    // Between intervals 4 and 5, where the solutions and the bars lie far below the mean.
    const QPoint onMean = (shown.chart.layout().pixelOf(means[3]) + shown.chart.layout().pixelOf(means[4])) / 2;

    QCOMPARE(shown.chart.grab().toImage().pixelColor(onMean), QColor(Qt::blue));
    QTest::mouseClick(&shown.chart, Qt::LeftButton, {}, onMean);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().at(0).value<Series>(), Series::Mean);
    // The segment between points 3 and 4 is reported by its first point.
    QCOMPARE(clicks.first().at(1).toInt(), 3);
}

void ChartWidgetTest::keysSelectAndMarkTheInterval()
{
    FocusedChart focused;
    ResultChart &chart = *focused.chart;
    QSignalSpy selections(&chart, &ResultChart::intervalSelected);
    // Drawn with the focus already in place, so the later comparison shows the mark alone and no
    // change of focus.
    const QImage unmarked = drawingOf(chart);
    QCOMPARE(chart.selectedBar(), -1);

    // With nothing selected, Right starts at the first interval instead of moving on from one.
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections.last().at(0).toInt(), 0);
    QCOMPARE(chart.markedBar(), 0);
    QTest::keyClick(&chart, Qt::Key_End);
    QCOMPARE(selections.last().at(0).toInt(), 7);
    QCOMPARE(chart.markedBar(), 7);

    // The mark is the interval's number on the highlight, and nothing else changes.
    const QImage marked = drawingOf(chart);
    const QRect mark = focused.markOf(7);
    const int highlighted = pixelsOf(marked, mark, chart.palette().color(QPalette::Highlight));
    // More than half of the rectangle must have the highlight colour, but not all of it, since the
    // digit covers some pixels.
    QVERIFY(highlighted > mark.width() * mark.height() / 2);
    QVERIFY(highlighted < mark.width() * mark.height());   // the number on it
    // Overwrites the mark's rectangle with the unmarked pixels. If the copy then equals the
    // unmarked picture, nothing changed outside the rectangle; the last check shows that something
    // did change inside.
    QImage outside = marked;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            outside.setPixel(x, y, unmarked.pixel(x, y));
    QCOMPARE(firstDifference(outside, unmarked), std::nullopt);
    QVERIFY(firstDifference(marked, unmarked));
}

void ChartWidgetTest::markEnds_data()
{
    QTest::addColumn<MarkEnd>("end");
    QTest::addColumn<bool>("markStays");

    QTest::newRow("focus to another widget") << FocusToAnotherWidget << false;
    // Losing the focus to a deactivated window or a menu is temporary, so the mark stays; losing
    // it to another widget ends it.
    QTest::newRow("window deactivated, as by a dialog") << WindowDeactivated << true;
    QTest::newRow("menu opened") << MenuOpened << true;
    QTest::newRow("pointer over the plot") << PointerOverPlot << false;
    // Only the plot's inside counts for the pointer: a move over the labels below leaves the
    // keyboard's mark alone.
    QTest::newRow("pointer over the axis labels") << PointerOverAxisLabels << true;
    QTest::newRow("press on a bar") << PressOnBar << false;
    QTest::newRow("press beside the series") << PressBesideTheSeries << true;
    QTest::newRow("bars cleared") << BarsCleared << false;
}

void ChartWidgetTest::markEnds()
{
    QFETCH(MarkEnd, end);
    FocusedChart focused;
    ResultChart &chart = *focused.chart;
    const QImage unmarked = drawingOf(chart);
    QTest::keyClick(&chart, Qt::Key_Home);
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.markedBar(), 1);
    // Lets the repaint caused by the keys happen now, so the counter records only what the tested
    // event causes.
    QCoreApplication::processEvents();
    PaintCounter paints(chart);

    // In the column of bar 3 but 10 pixels below the plot, where no series can be hit.
    const QPoint belowBar(focused.barCentre(3).x(), chart.plotRect().bottom() + 10);
    switch (end) {
    case FocusToAnotherWidget: focused.other->setFocus(Qt::TabFocusReason); break;
    case WindowDeactivated: {
        // The event is sent directly, as only its reason matters to the rule under test; the chart
        // does not really lose the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&chart, &out);
        break;
    }
    case MenuOpened: {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(&chart, &out);
        break;
    }
    case PointerOverPlot: QTest::mouseMove(&chart, focused.barCentre(5)); break;
    case PointerOverAxisLabels: QTest::mouseMove(&chart, belowBar); break;
    case PressOnBar: QTest::mouseClick(&chart, Qt::LeftButton, {}, focused.barCentre(3)); break;
    case PressBesideTheSeries: QTest::mouseClick(&chart, Qt::LeftButton, {}, belowBar); break;
    case BarsCleared:
        clearBars(chart);
        // With the bars gone the selection itself is dropped. The shared checks below expect bar 1
        // to stay selected, so this case ends here.
        QCOMPARE(chart.selectedBar(), -1);
        return;
    }
    QFETCH(bool, markStays);
    // The mark and the selection are separate states: an event may remove the mark, but the
    // selected bar stays 1 in both outcomes.
    QCOMPARE(chart.markedBar(), markStays ? 1 : -1);
    QCOMPARE(chart.selectedBar(), 1);
    if (markStays)
        return;
    // The mark's pixels are drawn again, unmarked; a later key marks the selection again.
    QTRY_VERIFY(paints.painted.contains(focused.markOf(1)));
    QCOMPARE(firstDifference(drawingOf(chart), unmarked), std::nullopt);
    // Needed after the focus went to the line edit. Right then leads from 1 to 2, which shows that
    // the hidden selection was the starting point.
    chart.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.markedBar(), 2);
}

void ChartWidgetTest::keyOnTheMarkedIntervalDoesNothing()
{
    FocusedChart focused;
    ResultChart &chart = *focused.chart;
    QTest::keyClick(&chart, Qt::Key_End);
    // Clears the repaint of the first End before counting starts.
    QCoreApplication::processEvents();
    QSignalSpy selections(&chart, &ResultChart::intervalSelected);
    PaintCounter paints(chart);
    // Interval 7 is the last, so Right stays there and End leads there again. Neither may raise a
    // signal or repaint.
    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_End);
    QCoreApplication::processEvents();
    QCOMPARE(selections.size(), 0);
    QCOMPARE(paints.count, 0);

    // After the pointer took over, the same key marks the same interval again.
    QTest::mouseMove(&chart, focused.barCentre(0));
    QTest::keyClick(&chart, Qt::Key_End);
    // The selected bar was 7 all along, yet the signal comes again: it depends on whether the
    // interval is marked, not only on a changed selection.
    QCOMPARE(selections.size(), 1);
    QCOMPARE(chart.markedBar(), 7);
}

void ChartWidgetTest::otherKeysGoOn()
{
    FocusedChart focused;
    ResultChart &chart = *focused.chart;
    QSignalSpy selections(&chart, &ResultChart::intervalSelected);
    // Built by hand so that the event can be asked afterwards whether it was accepted. An ignored
    // key goes on to the parent widget, which is how shortcuts outside the chart keep working.
    QKeyEvent ctrlRight(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    QCoreApplication::sendEvent(&chart, &ctrlRight);
    QVERIFY(!ctrlRight.isAccepted());
    // Up has no meaning on a row of intervals, so it must be left to others even without a
    // modifier.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &up);
    QVERIFY(!up.isAccepted());
    QCOMPARE(selections.size(), 0);
    QCOMPARE(chart.selectedBar(), -1);
}

void ChartWidgetTest::accessibleChartAndIntervals()
{
    FocusedChart focused;
    ResultChart &chart = *focused.chart;
    // Qt owns the interface it returns; the test must not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Chart);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Счет по Крепелину"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Иванов И. И."));
    QCOMPARE(accessible->childCount(), 8);

    QAccessibleInterface *fourth = accessible->child(3);
    QVERIFY(fourth);
    QCOMPARE(fourth->parent(), accessible);
    QCOMPARE(accessible->indexOfChild(fourth), 3);
    // Asking again must return the same object: the pointer comparisons here and in the focus test
    // rely on it.
    QCOMPARE(accessible->child(3), fourth);
    // Children count from 0 but names from 1, so child 3 is interval 4.
    QCOMPARE(fourth->text(QAccessible::Name), QStringLiteral("Интервал 4: решено 36, ошибок 3"));
    QCOMPARE(fourth->text(QAccessible::Description), barLabel(4));
    const QRect bar = chart.layout().barOf(chart.content().series[Series::Errors][3]);
    // Assistive technology works in screen coordinates, so the bar's rectangle has to be shifted
    // by the chart's position; childAt() below takes the same coordinates.
    QCOMPARE(fourth->rect(), QRect(chart.mapToGlobal(bar.topLeft()), bar.size()));
    QCOMPARE(accessible->childAt(fourth->rect().center().x(), fourth->rect().center().y()), fourth);
    QCOMPARE(accessible->childAt(chart.mapToGlobal(QPoint(2, 2)).x(), chart.mapToGlobal(QPoint(2, 2)).y()), nullptr);

    // Interval 2 has no errors and no label; interval 3 has one error whose detail is missing.
    QCOMPARE(accessible->child(1)->text(QAccessible::Name), QStringLiteral("Интервал 2: решено 34, ошибок 0"));
    QCOMPARE(accessible->child(1)->text(QAccessible::Description), QStringLiteral("ошибок нет"));
    // A missing detail gives an empty description, unlike an interval without errors, which says
    // so.
    QCOMPARE(accessible->child(2)->text(QAccessible::Description), QString());
    // Valid indexes are 0 to 7; one past either end gives null and no child.
    QCOMPARE(accessible->child(8), nullptr);
    QCOMPARE(accessible->child(-1), nullptr);

    // Without bars the chart has no children, and those asked for before are no longer valid.
    clearBars(chart);
    QCOMPARE(accessible->childCount(), 0);
    // The child object outlives its bar, so a client that still holds it can ask and learn that it
    // is no longer valid.
    QVERIFY(!fourth->isValid());
    QCOMPARE(accessible->indexOfChild(fourth), -1);
}

void ChartWidgetTest::accessibleFocusFollowsTheMark()
{
    FocusedChart focused;
    ResultChart &chart = *focused.chart;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&chart);
    // Without a mark the focus belongs to the chart as a whole.
    QCOMPARE(accessible->focusChild(), accessible);
    QVERIFY(!accessible->child(0)->state().focused);

    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Right);
    // Two presses of Right lead to index 1, and the marked interval now answers as the focused
    // child.
    QCOMPARE(accessible->focusChild(), accessible->child(1));
    QVERIFY(accessible->child(1)->state().focused);
    QVERIFY(accessible->child(1)->state().selected);
    QVERIFY(!accessible->child(0)->state().focused);
    // An interval is focusable even while another one has the focus.
    QVERIFY(accessible->child(0)->state().focusable);

    focused.other->setFocus(Qt::TabFocusReason);
    // The two states follow the chart's own: focused goes with the mark when another widget takes
    // the focus, and selected stays with the selection.
    QVERIFY(!accessible->child(1)->state().focused);
    QVERIFY(accessible->child(1)->state().selected);
}

QTEST_MAIN(ChartWidgetTest)
#include "tst_chart_widget.moc"
