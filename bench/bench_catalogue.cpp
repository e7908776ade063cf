// The catalogue window reading a study's folder, against the companion's reading of the same
// folder (its listing of the folder and readResult on every file, as many files at once as there
// are cores, without writing anything): time to the first rows and to all rows, the longest pause
// of the window's event loop while it reads and while the filter is typed into, and the
// process's peak memory. Each count runs best in a process of its own (--benchmark_filter), so
// that its peak memory is its own.
#include "AnsweringDialogs.h"
#include "BenchmarkMain.h"
#include "CatalogueWindow.h"
#include "GeneratedResults.h"
#include "InputFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QThreadPool>

#include <atomic>
#include <map>
#include <memory>

namespace {

// The study of `count` generated results, written once per process.
const QString &studyOf(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> studies;
    static std::map<int, QString> folders;
    auto &study = studies[count];
    if (!study) {
        study = std::make_unique<QTemporaryDir>();
        folders[count] = study->filePath(QStringLiteral("исследование"));
        writeGeneratedResults(folders[count], count);
    }
    return folders[count];
}

// The process's peak resident memory so far, in bytes (VmHWM).
double peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() * 1024;
    }
    return 0;
}

// The longest time the event loop went without running a zero timer, in milliseconds, from
// start() on.
class PauseMeter {
public:
    PauseMeter()
    {
        tick_.setInterval(0);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void start()
    {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        tick_.start();
    }
    double longestMs()
    {
        tick_.stop();
        return double(longest_) / 1e6;
    }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

void catalogueRead(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString &folder = studyOf(count);
    const double before = peakMemory();
    for (auto _ : state) {
        AnsweringDialogs dialogs;
        CatalogueWindow window(dialogs, '.', folder);
        window.show();
        PauseMeter pauses;
        QElapsedTimer clock;
        double firstRows = 0;
        QObject::connect(&window.model(), &QAbstractItemModel::rowsInserted, [&] {
            if (firstRows == 0)
                firstRows = double(clock.nsecsElapsed()) / 1e9;
        });
        pauses.start();
        clock.start();
        window.openFolder(folder);
        while (window.model().rowCount() < count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double allRows = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(allRows);
        state.counters["first_rows_s"] = firstRows;
        state.counters["all_rows_s"] = allRows;
        state.counters["longest_pause_reading_ms"] = pauses.longestMs();
        // The filter typed a character at a time, as a user types: each keystroke filters at once.
        auto *filter = window.findChild<QLineEdit *>(QStringLiteral("filterEdit"));
        double longestFilter = 0;
        for (const QChar c : QStringLiteral("s0123")) {
            QElapsedTimer keystroke;
            keystroke.start();
            filter->insert(QString(c));
            QCoreApplication::processEvents();
            longestFilter = std::max(longestFilter, double(keystroke.nsecsElapsed()) / 1e6);
        }
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer keystroke;
            keystroke.start();
            filter->backspace();
            QCoreApplication::processEvents();
            longestFilter = std::max(longestFilter, double(keystroke.nsecsElapsed()) / 1e6);
        }
        state.counters["longest_pause_filtering_ms"] = longestFilter;
    }
    state.counters["peak_memory_MiB"] = peakMemory() / (1024 * 1024);
    state.counters["memory_added_MiB"] = (peakMemory() - before) / (1024 * 1024);
}

void companionReading(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString &folder = studyOf(count);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const InputFiles inputs = inputFilesOf({folder}, true, RunTargets{});
        std::atomic<qsizetype> next{0};
        std::atomic<qsizetype> read{0};
        QThreadPool pool;
        for (int worker = 0; worker < pool.maxThreadCount(); ++worker) {
            pool.start([&] {
                for (qsizetype i; (i = next++) < inputs.files.size();) {
                    if (std::holds_alternative<ReadResult>(readResult(inputs.files[i], '.')))
                        ++read;
                }
            });
        }
        pool.waitForDone();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (read != count)
            state.SkipWithError("not every file was read");
    }
}

} // namespace

BENCHMARK(catalogueRead)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(companionReading)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    offscreenUnlessChosen();
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
