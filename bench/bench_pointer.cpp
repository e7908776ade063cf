// Pointer movement over the chart of the main window with the typical sample loaded: 10,000
// moves within one bar, and 10,000 moves across the whole plot through every bar. After each
// move the waiting events are handled, as the event loop would, so that every repaint the move
// asked for happens and is counted. The time is that of delivering the moves (the chart's move
// event and the window's handler), not of the repaints.
// Then what pointing at a bar and away from it costs in drawing: the bottom-axis title set to the
// bar's label and the chart repainted, then back to the interval title and repainted, for a
// short label and for one of 5 MiB.
#include "BenchmarkMain.h"
#include "PairedRatio.h"
#include "PaintCounter.h"
#include "SampleData.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace {

constexpr int Moves = 10'000;

struct Sweep {
    qint64 deliveryNanoseconds = 0;
    int repaints = 0;
    int labelChanges = 0;
};

// Moves the pointer through `path`, one move event each, handling what waits after every move.
Sweep sweep(ResultChart &chart, const std::vector<QPoint> &path)
{
    PaintCounter paints(chart);
    Sweep result;
    QString title = chart.bottomAxisTitle();
    QElapsedTimer timer;
    for (const QPoint &at : path) {
        QCursor::setPos(chart.mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        timer.start();
        QApplication::sendEvent(&chart, &move);
        result.deliveryNanoseconds += timer.nsecsElapsed();
        QApplication::processEvents();
        if (chart.bottomAxisTitle() != title) {
            title = chart.bottomAxisTitle();
            ++result.labelChanges;
        }
    }
    result.repaints = paints.count;
    return result;
}

// Puts the pointer on empty plotting area, so that the bottom-axis title is the interval title.
void restAbovePlot(ResultChart &chart)
{
    const QRect plot = chart.plotRect();
    sweep(chart, {QPoint(plot.center().x(), plot.top() + 1)});
}

// Moves that stay within the hit area of the tallest bar, wandering over all its pixels.
std::vector<QPoint> withinTallestBar(const ResultChart &chart)
{
    const auto &bars = chart.content().series[Series::Errors];
    const auto tallest = std::max_element(bars.begin(), bars.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    QRect area = chart.layout().barOf(*tallest);
    // The row of 0 is the bottom frame line, which the pointer test leaves out.
    area.setBottom(std::min(area.bottom(), chart.plotRect().bottom() - 1));
    std::vector<QPoint> path;
    for (int i = 0; i < Moves; ++i)
        path.emplace_back(area.left() + i % area.width(), area.top() + (i / area.width()) % area.height());
    return path;
}

// Moves from the left edge of the plot to its right edge along the row above the zero line,
// which every bar higher than 0 covers.
std::vector<QPoint> acrossAllBars(const ResultChart &chart)
{
    const QRect plot = chart.plotRect();
    std::vector<QPoint> path;
    for (int i = 0; i < Moves; ++i)
        path.emplace_back(plot.left() + int(qint64(i) * (plot.width() - 1) / Moves), plot.bottom() - 1);
    return path;
}

using Path = std::vector<QPoint> (*)(const ResultChart &);

// The chart of the window shown with the typical sample loaded; null, with the benchmark marked
// as failed, when it cannot be shown.
ResultChart *typicalShown(WindowFixture &window, benchmark::State &state)
{
    if (const QString failure = window.showLoaded(sampleDataPath(QStringLiteral("typical"))); !failure.isEmpty()) {
        state.SkipWithError(qPrintable(failure));
        return nullptr;
    }
    return chartOf(window.mainWindow);
}

void BM_Moves(benchmark::State &state, Path path)
{
    WindowFixture window;
    ResultChart *const chart = typicalShown(window, state);
    if (!chart)
        return;
    for (auto _ : state) {
        restAbovePlot(*chart);
        const Sweep moves = sweep(*chart, path(*chart));
        state.SetIterationTime(double(moves.deliveryNanoseconds) / 1e9);
        state.counters["repaints"] = moves.repaints;
        state.counters["label_changes"] = moves.labelChanges;
        state.counters["ns_per_move"] = double(moves.deliveryNanoseconds) / Moves;
    }
}
BENCHMARK_CAPTURE(BM_Moves, within_one_bar, withinTallestBar)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Moves, across_all_bars, acrossAllBars)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One cycle of pointing at a bar and away, `cycles` times: the bottom-axis title set to `label`
// and the chart repainted, then back to the interval title and repainted. Its seconds a cycle.
double pointingSeconds(ResultChart &chart, const QString &label, int cycles)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < cycles; ++i) {
        chart.setBottomAxisTitle(label);
        chart.repaint();
        chart.setBottomAxisTitle(IntervalAxisTitle);
        chart.repaint();
    }
    return double(timer.nsecsElapsed()) / 1e9 / cycles;
}

// The cycle with a label of 5 MiB and with a short one, in interleaved pairs on one chart.
void BM_PointAtBar(benchmark::State &state)
{
    WindowFixture window;
    ResultChart *const chart = typicalShown(window, state);
    if (!chart)
        return;
    const QString detail = QStringLiteral(" 4+3=5 (7);");
    const auto label = [&](qsizetype length) { return detail.repeated(length / detail.size() + 1).left(length); };
    const QString huge = label(5 << 20);
    const QString small = label(11);
    // The first showing lays the label out; every later one draws it as laid out.
    QElapsedTimer first;
    first.start();
    chart->setBottomAxisTitle(huge);
    chart->repaint();
    state.counters["first_showing_ms"] = double(first.nsecsElapsed()) / 1e6;
    constexpr int Cycles = 50;
    for (auto _ : state) {
        const auto pairs = interleavedPairs(state, [&] { return std::optional(pointingSeconds(*chart, huge, Cycles)); },
                                            [&] { return std::optional(pointingSeconds(*chart, small, Cycles)); });
        if (!pairs)
            break;
        reportPairs(state, *pairs);
    }
}
BENCHMARK(BM_PointAtBar)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    offscreenUnlessChosen();
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
