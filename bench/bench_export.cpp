// The command-line companion over generated studies whose results vary as real ones do, each run a
// fresh process writing every analysis text and chart picture and the summary into an empty
// folder. The speed-up of N jobs is measured in cycles of runs, -j 1 and then every N, each N
// paired with its cycle's -j 1; peak memory is the child's own maximum resident size.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "PairedRatio.h"
#include "VariedStudy.h"

#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <thread>

namespace {

constexpr int SpeedStudyFiles = 2000;
constexpr int SmallStudyFiles = 10'000;
constexpr int LargeStudyFiles = 100'000;

int cores()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// 1, 2, 4, 8 and the number of cores, as far as there are cores.
std::vector<int> jobCounts()
{
    std::vector<int> counts;
    for (const int n : {1, 2, 4, 8})
        if (n < cores())
            counts.push_back(n);
    counts.push_back(cores());
    return counts;
}

struct Study {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("study"));
    explicit Study(int files) { writeVariedStudy(path, 0, files); }
};

// The companion measured: this build's, or another one named by --tool=PATH (an earlier build, to
// set the two side by side).
std::string &companionTool()
{
    static std::string tool = TALLYSCOPE_EXPORT_TOOL;
    return tool;
}

// Writes into `out`, which the run creates.
std::optional<ChildRun> runCompanion(const Study &study, int jobs, const QString &out)
{
    ChildRun run = runChild({companionTool(), "--quiet", "-j", std::to_string(jobs), "-o", out.toStdString(),
                             study.path.toStdString()});
    return run.ok() ? std::optional(run) : std::nullopt;
}

std::optional<ChildRun> runCompanion(const Study &study, int jobs)
{
    const QTemporaryDir out;
    return runCompanion(study, jobs, out.filePath(QStringLiteral("out")));
}

// N runs of -j 1 over the study at once, each a process of its own writing into a folder of its
// own under `outputs`: the time from their start to the last one's end.
std::optional<double> independentRuns(const Study &study, int n, const QTemporaryDir &outputs, int &runsMade)
{
    std::vector<std::optional<ChildRun>> runs(static_cast<std::size_t>(n));
    std::vector<std::thread> starters;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        const QString out = outputs.filePath(QString::number(++runsMade));
        starters.emplace_back([&, i, out] { runs[std::size_t(i)] = runCompanion(study, 1, out); });
    }
    for (std::thread &starter : starters)
        starter.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    for (const std::optional<ChildRun> &run : runs)
        if (!run)
            return std::nullopt;
    return took.count();
}

// "_N", which names a counter for N jobs.
std::string counterSuffix(int n)
{
    // Appended rather than joined with +, which gcc 12 takes for an overlapping copy.
    std::string suffix = "_";
    suffix += std::to_string(n);
    return suffix;
}

// For every N: "speedup_N" with its spread (the time of the cycle's -j 1 over that of -j N),
// "ms_N", "cpu_s_N" and "rss_kib_N" (medians of the wall time, the CPU time and the peak memory).
// For the number of cores C also what the machine itself gives: "machine_C", C times the work of
// -j 1 done by C independent runs of -j 1 at once, in the time of the cycle's -j 1, and
// "of_machine_C", the speed-up of -j C over it, each with its spread.
void BM_Speedups(benchmark::State &state)
{
    const Study study(SpeedStudyFiles);
    const std::vector<int> counts = jobCounts();
    // Every run's outputs are kept until the last run: ext4 passes over the inodes freed in the
    // last seconds when it gives out new ones, and the thousands that removing a run's outputs
    // frees made every file of the next run scan past them, five times the system time.
    const QTemporaryDir outputs;
    int runsMade = 0;
    for (auto _ : state) {
        std::map<int, std::vector<double>> speedups, ms, cpu, rss;
        std::vector<double> machine, ofMachine;
        double seconds = 0;
        for (int cycle = 0; cycle <= MeasuredPairs; ++cycle) {
            std::map<int, ChildRun> runs;
            for (const int n : counts) {
                const std::optional<ChildRun> run
                    = runCompanion(study, n, outputs.filePath(QString::number(++runsMade)));
                if (!run) {
                    state.SkipWithError("the companion failed");
                    return;
                }
                runs[n] = *run;
                seconds += run->seconds;
            }
            const std::optional<double> together = independentRuns(study, cores(), outputs, runsMade);
            if (!together) {
                state.SkipWithError("the companion failed");
                return;
            }
            seconds += *together;
            if (cycle == 0)
                continue;
            machine.push_back(cores() * runs[1].seconds / *together);
            ofMachine.push_back(runs[1].seconds / runs[cores()].seconds / machine.back());
            for (const int n : counts) {
                speedups[n].push_back(runs[1].seconds / runs[n].seconds);
                ms[n].push_back(runs[n].seconds * 1e3);
                cpu[n].push_back(runs[n].cpuSeconds);
                rss[n].push_back(double(runs[n].maxRssKib));
            }
        }
        for (const int n : counts) {
            const std::string suffix = counterSuffix(n);
            reportSpread(state, "speedup" + suffix, speedups[n]);
            state.counters["ms" + suffix] = quantileOf(ms[n], 0.5);
            state.counters["cpu_s" + suffix] = quantileOf(cpu[n], 0.5);
            state.counters["rss_kib" + suffix] = quantileOf(rss[n], 0.5);
        }
        reportSpread(state, "machine" + counterSuffix(cores()), machine);
        reportSpread(state, "of_machine" + counterSuffix(cores()), ofMachine);
        state.SetIterationTime(seconds);
    }
    state.counters["cores"] = cores();
    state.counters["files"] = SpeedStudyFiles;
}
BENCHMARK(BM_Speedups)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak memory at -j of the number of cores, 100,000 files beside 10,000, in two pairs: "ratio"
// with its spread, "a_kib" and "b_kib" the larger study's and the smaller one's peaks.
void BM_Memory(benchmark::State &state)
{
    const Study small(SmallStudyFiles);
    const Study large(LargeStudyFiles);
    for (auto _ : state) {
        std::vector<double> ratios, a, b;
        for (int pair = 0; pair < 2; ++pair) {
            const std::optional<ChildRun> first = runCompanion(large, cores());
            const std::optional<ChildRun> second = first ? runCompanion(small, cores()) : std::nullopt;
            if (!second) {
                state.SkipWithError("the companion failed");
                return;
            }
            ratios.push_back(double(first->maxRssKib) / double(second->maxRssKib));
            a.push_back(double(first->maxRssKib));
            b.push_back(double(second->maxRssKib));
        }
        reportSpread(state, "ratio", ratios);
        state.counters["a_kib"] = quantileOf(a, 1);
        state.counters["b_kib"] = quantileOf(b, 1);
        state.SetIterationTime(1);
    }
}
BENCHMARK(BM_Memory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]).starts_with("--tool=")) {
        companionTool() = std::string(argv[1]).substr(7);
        argv[1] = argv[0];
        return runBenchmarks(argc - 1, argv + 1);
    }
    return runBenchmarks(argc, argv);
}
