// The main window's chart handlers against the bottom-axis title's states: pointer movement over
// the chart and presses on its series, delivered as the window system delivers them.
#include "ChartFixture.h"
#include "PaintCounter.h"

#include "AnsweringDialogs.h"
#include "MainWindow.h"
#include "Startup.h"
#include "WindowParts.h"

#include <QtTest>

namespace {

// Where on the chart a step of a test points; the bars and markers of TypicalResult.
enum Place { BarCentre, ZeroRowUnderBar, MarkerCentre, EmptyPlot, PlotTopLeftFrame, PlotRightFrame, AxisLabels };

} // namespace

// Drives the main window's chart with mouse input and checks which title the bottom axis ends up
// with: a bar's label, the interval title, or the title it had before. A new window is built,
// filled and shown for each data row, starting with the label of bar 1. at() turns a named place
// into a pixel through the chart's current layout, so positions used after a title change depend
// on waitForLayout() having seen the new layout.
class TestWindowChartHandlers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void moves_data();
    void moves();
    void handlerReadsThePointerNotTheEvent();
    void presses_data();
    void presses();
    void emptyTitleFromAPressGivesItsRowToThePlot();
    void movesWithinOneBarRepaintOnce();

private:
    QPoint at(Place place, int index) const;
    void waitForLayout();
    ResultChart &chart() const { return *chartOf(*window_); }

    // Declared before window_, which is constructed from it, so that on destruction the window
    // goes first.
    AnsweringDialogs dialogs_;
    std::unique_ptr<MainWindow> window_;
};

void TestWindowChartHandlers::init()
{
    window_ = std::make_unique<MainWindow>(dialogs_, runFolders());
    addResult(chart(), TypicalResult);
    // Start from a bar's label, so that "unchanged" and "back to the interval title" differ.
    chart().setBottomAxisTitle(barLabel(1));
    workPanelOf(*window_)->show();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    waitForLayout();
}

void TestWindowChartHandlers::cleanup()
{
    window_.reset();
}

void TestWindowChartHandlers::waitForLayout()
{
    // The layout is worked out here from the chart's present content and size, then the chart is
    // polled until its own plot rectangle agrees; pixels taken earlier could belong to the
    // previous title.
    const ChartLayout expected = layOutChart(chart().content(), chart().size(), ChartFonts::standard());
    QTRY_COMPARE(chart().plotRect(), expected.plotRect);
}

// `index` counts from 0 while barLabel() counts from 1: index 3 goes with barLabel(4). Only
// BarCentre, ZeroRowUnderBar and MarkerCentre use it.
QPoint TestWindowChartHandlers::at(Place place, int index) const
{
    const ChartLayout &layout = chart().layout();
    const QRect plot = layout.plotRect;
    const auto &bars = chart().content().series[Series::Errors];
    switch (place) {
    case BarCentre: return layout.barOf(bars[index]).center();
    case ZeroRowUnderBar: return {layout.barOf(bars[index]).center().x(), plot.bottom()};
    case MarkerCentre: return layout.pixelOf(chart().content().series[Series::Solved][index]);
    // Between bars 1 and 2, below the lines.
    case EmptyPlot: return {(layout.barOf(bars[0]).right() + layout.barOf(bars[1]).left()) / 2, plot.bottom() - 3};
    case PlotTopLeftFrame: return plot.topLeft();
    case PlotRightFrame: return {plot.right(), plot.bottom() - 3};
    case AxisLabels: return {layout.barOf(bars[0]).center().x(), plot.bottom() + 10};
    }
    // Reached only with a number outside the enum; QTest takes a null point as the middle of the
    // widget.
    return {};
}

void TestWindowChartHandlers::moves_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");

    QTest::newRow("over bar 4") << int(BarCentre) << 3 << barLabel(4);
    QTest::newRow("over a bar without label") << int(BarCentre) << 2 << QString();
    QTest::newRow("over no bar") << int(EmptyPlot) << 0 << IntervalAxisTitle;
    QTest::newRow("on the top-left frame corner, inside") << int(PlotTopLeftFrame) << 0 << IntervalAxisTitle;
    QTest::newRow("on the right frame line, outside") << int(PlotRightFrame) << 0 << barLabel(1);
    // The last pixel row of the plot counts as outside for a move, so the title stays at bar 1's;
    // a press on the same pixel does reach the bar.
    QTest::newRow("zero row of a zero-height bar, outside") << int(ZeroRowUnderBar) << 1 << barLabel(1);
    QTest::newRow("over the axis labels") << int(AxisLabels) << 0 << barLabel(1);
}

void TestWindowChartHandlers::moves()
{
    QFETCH(int, place);
    QFETCH(int, index);
    QTest::mouseMove(&chart(), at(Place(place), index));
    QTEST(chart().bottomAxisTitle(), "title");
}

void TestWindowChartHandlers::handlerReadsThePointerNotTheEvent()
{
    // The real pointer is put on bar 6 while the handler is given coordinates over empty plot.
    // Going by the coordinates would give the interval title, going by the pointer gives bar 6's
    // label.
    QCursor::setPos(chart().mapToGlobal(at(BarCentre, 5)));
    const QPoint reported = at(EmptyPlot, 0);
    window_->chartPointerMoved({}, reported.x(), reported.y());
    QCOMPARE(chart().bottomAxisTitle(), barLabel(6));
}

void TestWindowChartHandlers::presses_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("title");

    QTest::newRow("left on bar 4") << int(BarCentre) << 3 << int(Qt::LeftButton) << barLabel(4);
    QTest::newRow("right on bar 6") << int(BarCentre) << 5 << int(Qt::RightButton) << barLabel(6);
    QTest::newRow("on a bar without label") << int(BarCentre) << 2 << int(Qt::LeftButton) << QString();
    QTest::newRow("on a marker") << int(MarkerCentre) << 2 << int(Qt::MiddleButton) << IntervalAxisTitle;
    // Unlike a move over the same spot, which brings the interval title back, a press that hits no
    // series leaves the title alone.
    QTest::newRow("on no series") << int(EmptyPlot) << 0 << int(Qt::LeftButton) << barLabel(1);
    QTest::newRow("on the axis labels") << int(AxisLabels) << 0 << int(Qt::LeftButton) << barLabel(1);
}

void TestWindowChartHandlers::presses()
{
    QFETCH(int, place);
    QFETCH(int, index);
    QFETCH(int, button);
    QTest::mousePress(&chart(), Qt::MouseButton(button), {}, at(Place(place), index));
    // Checked before the release, so the title seen is the work of the press.
    QTEST(chart().bottomAxisTitle(), "title");
    QTest::mouseRelease(&chart(), Qt::MouseButton(button), {}, at(Place(place), index));
}

void TestWindowChartHandlers::emptyTitleFromAPressGivesItsRowToThePlot()
{
    const QRect before = chart().plotRect();
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, at(ZeroRowUnderBar, 1));
    QCOMPARE(chart().bottomAxisTitle(), QString());
    waitForLayout();
    QVERIFY(chart().plotRect().bottom() > before.bottom());

    QTest::mouseMove(&chart(), at(EmptyPlot, 0));
    QCOMPARE(chart().bottomAxisTitle(), IntervalAxisTitle);
    waitForLayout();
    QCOMPARE(chart().plotRect(), before);
}

void TestWindowChartHandlers::movesWithinOneBarRepaintOnce()
{
    PaintCounter paints(chart());
    const QPoint centre = at(BarCentre, 5);
    // The offsets are each taken from the centre and do not add up. Only the first move changes
    // the title, from bar 1's label to bar 6's. Events are processed after every step, since
    // otherwise several repaints could merge into one and the count would prove nothing.
    for (const QPoint step : {QPoint(0, 0), QPoint(1, 0), QPoint(-2, 3), QPoint(0, -4)}) {
        QTest::mouseMove(&chart(), centre + step);
        QCoreApplication::processEvents();
    }
    QCOMPARE(chart().bottomAxisTitle(), barLabel(6));
    QTRY_COMPARE(paints.count, 1);
}

QTEST_MAIN(TestWindowChartHandlers)
#include "tst_window_chart_handlers.moc"
