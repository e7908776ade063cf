// The command-line companion over generated studies whose results vary as real ones do, each run a
// fresh process writing every analysis text and chart picture and the summary into an empty
// folder. The speed-up of N jobs is measured in cycles of runs, -j 1 and then every N, each N
// paired with its cycle's -j 1, and set against what the machine itself gives N jobs in the same
// cycle: N processes at once, each doing the same fixed CPU-bound work, against one alone. Peak
// memory is the child's own maximum resident size.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "PairedRatio.h"
#include "VariedStudy.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <thread>

namespace {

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
std::optional<ChildRun> runCompanion(const QString &study, int jobs, const QString &out)
{
    ChildRun run = runChild({companionTool(), "--quiet", "-j", std::to_string(jobs), "-o", out.toStdString(),
                             study.toStdString()});
    return run.ok() ? std::optional(run) : std::nullopt;
}

std::optional<ChildRun> runCompanion(const Study &study, int jobs)
{
    const QTemporaryDir out;
    return runCompanion(study.path, jobs, out.filePath(QStringLiteral("out")));
}

// The speed-ups' studies and every one of their runs' outputs, kept until the program ends: ext4
// passes over the inodes freed in the last minutes when it gives out new ones, and the thousands
// that removing a run's outputs, or the smaller study, frees made every file of the runs after it
// scan past them, with up to five times the system time. Nothing is removed between two runs.
QTemporaryDir &keptFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The fixed CPU-bound work of one job of the machine's ceiling: a loop of a small generator,
// which no compiler can shorten, in registers alone.
std::uint64_t cpuWork(std::uint64_t iterations)
{
    std::uint64_t state = 88172645463325252u;
    for (std::uint64_t i = 0; i < iterations; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
    }
    return state;
}

// As many iterations as take about a second alone.
std::uint64_t secondOfWork()
{
    constexpr std::uint64_t trial = 100'000'000;
    const auto started = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(cpuWork(trial));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    return std::uint64_t(double(trial) / std::max(took.count(), 1e-3));
}

// N processes at once, each doing the same work of `iterations`: the time from their start to
// the last one's end.
std::optional<double> independentJobs(int n, std::uint64_t iterations)
{
    std::vector<std::optional<ChildRun>> runs(static_cast<std::size_t>(n));
    std::vector<std::thread> starters;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        starters.emplace_back([&, i] {
            const ChildRun run = runSelf({"--cpu-work=" + std::to_string(iterations)});
            runs[std::size_t(i)] = run.ok() ? std::optional(run) : std::nullopt;
        });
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

// Over a study of range(0) files, in range(1) measured cycles after a first one: for every N
// "speedup_N" (the time of the cycle's -j 1 over that of -j N), "ceiling_N" (N times the time of
// one job of the fixed work alone over that of N at once, in the same cycle) and "of_ceiling_N"
// (the one over the other, pair by pair), each with its spread, and "ms_N", "cpu_s_N" and
// "rss_kib_N" (medians of the wall time, the CPU time and the peak memory).
void BM_Speedups(benchmark::State &state)
{
    const int files = int(state.range(0));
    const int cycles = int(state.range(1));
    const QString study = keptFolder().filePath(QStringLiteral("study %1").arg(files));
    writeVariedStudy(study, 0, files);
    const std::vector<int> counts = jobCounts();
    const std::uint64_t work = secondOfWork();
    int runsMade = 0;
    for (auto _ : state) {
        std::map<int, std::vector<double>> speedups, ceilings, ofCeiling, ms, cpu, rss;
        double seconds = 0;
        for (int cycle = 0; cycle <= cycles; ++cycle) {
            std::map<int, ChildRun> runs;
            std::map<int, double> jobs;
            for (const int n : counts) {
                const std::optional<ChildRun> run
                    = runCompanion(study, n, keptFolder().filePath(QStringLiteral("out %1 %2").arg(files).arg(++runsMade)));
                const std::optional<double> together = run ? independentJobs(n, work) : std::nullopt;
                if (!together) {
                    state.SkipWithError("a run failed");
                    return;
                }
                runs[n] = *run;
                jobs[n] = *together;
                seconds += run->seconds + *together;
            }
            if (cycle == 0)
                continue;
            for (const int n : counts) {
                speedups[n].push_back(runs[1].seconds / runs[n].seconds);
                ceilings[n].push_back(n * jobs[1] / jobs[n]);
                ofCeiling[n].push_back(speedups[n].back() / ceilings[n].back());
                ms[n].push_back(runs[n].seconds * 1e3);
                cpu[n].push_back(runs[n].cpuSeconds);
                rss[n].push_back(double(runs[n].maxRssKib));
            }
        }
        for (const int n : counts) {
            const std::string suffix = counterSuffix(n);
            reportSpread(state, "speedup" + suffix, speedups[n]);
            reportSpread(state, "ceiling" + suffix, ceilings[n]);
            reportSpread(state, "of_ceiling" + suffix, ofCeiling[n]);
            state.counters["ms" + suffix] = quantileOf(ms[n], 0.5);
            state.counters["cpu_s" + suffix] = quantileOf(cpu[n], 0.5);
            state.counters["rss_kib" + suffix] = quantileOf(rss[n], 0.5);
        }
        state.SetIterationTime(seconds);
    }
    state.counters["cores"] = cores();
    state.counters["files"] = files;
}
// Fewer cycles over the longer study, which takes three times as long a cycle.
BENCHMARK(BM_Speedups)
    ->ArgNames({"files", "cycles"})
    ->Args({3000, MeasuredPairs})
    ->Args({10'000, 4})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
    // One job of the machine's ceiling, in a process of its own.
    if (argc == 2 && std::string(argv[1]).starts_with("--cpu-work=")) {
        std::printf("%llu\n", static_cast<unsigned long long>(cpuWork(std::stoull(std::string(argv[1]).substr(11)))));
        return 0;
    }
    if (argc > 1 && std::string(argv[1]).starts_with("--tool=")) {
        companionTool() = std::string(argv[1]).substr(7);
        argv[1] = argv[0];
        return runBenchmarks(argc - 1, argv + 1);
    }
    return runBenchmarks(argc, argv);
}
