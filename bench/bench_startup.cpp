// Start-up, as whole processes: from starting the program to the end of its window's first
// paint, for the viewer's main window beside a fair one (a menu bar and a text area in the
// viewer's fonts) and beside a bare QMainWindow, in interleaved pairs; and the peak memory of the
// main window with a result loaded beside the fair window. Every run is a fresh child process,
// so that none inherits what another has loaded, and its memory is its own maximum resident size.
// The viewer's cases run in a program that links what the viewer links, the plain windows in one
// that links Qt Widgets alone: a plain window started from the viewer's own program would pay for
// loading the viewer's libraries too.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "PairedRatio.h"
#include "StartupCase.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

ChildRun runStartupChild(StartupCase which)
{
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return runChild({(beside / startupCaseProgram(which)).string(), startupCaseName(which)});
}

// The seconds from starting the child to the line it prints at its first paint.
std::optional<double> startupSeconds(StartupCase which)
{
    const ChildRun run = runStartupChild(which);
    return run.printedSeconds() ? std::optional(run.firstOutputSeconds) : std::nullopt;
}

void BM_StartupPairs(benchmark::State &state, StartupCase measured, StartupCase against)
{
    for (auto _ : state) {
        const auto pairs = interleavedPairs(state, [&] { return startupSeconds(measured); },
                                            [&] { return startupSeconds(against); });
        if (!pairs)
            break;
        reportPairs(state, *pairs);
    }
}

// Peak memory in pairs: the ratio of the two children's maximum resident sizes, with their medians
// as "a_kib" and "b_kib".
void BM_MemoryPairs(benchmark::State &state, StartupCase measured, StartupCase against)
{
    for (auto _ : state) {
        std::vector<double> ratios, a, b;
        for (int i = 0; i < MeasuredPairs; ++i) {
            const ChildRun first = runStartupChild(measured);
            const ChildRun second = runStartupChild(against);
            if (!first.ok() || !second.ok()) {
                state.SkipWithError("the child process failed");
                return;
            }
            ratios.push_back(double(first.maxRssKib) / double(second.maxRssKib));
            a.push_back(double(first.maxRssKib));
            b.push_back(double(second.maxRssKib));
        }
        reportSpread(state, "ratio", ratios);
        state.counters["a_kib"] = quantileOf(a, 0.5);
        state.counters["b_kib"] = quantileOf(b, 0.5);
        state.SetIterationTime(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const auto add = [](const char *name, auto function, StartupCase measured, StartupCase against) {
        benchmark::RegisterBenchmark(name, function, measured, against)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    add("startup/main_fair", BM_StartupPairs, StartupCase::MainWindow, StartupCase::FairWindow);
    add("startup/main_bare", BM_StartupPairs, StartupCase::MainWindow, StartupCase::BareWindow);
    add("memory/loaded_fair", BM_MemoryPairs, StartupCase::MainWindowLoaded, StartupCase::FairWindow);
    add("memory/main_bare", BM_MemoryPairs, StartupCase::MainWindow, StartupCase::BareWindow);
    return runBenchmarks(argc, argv);
}
