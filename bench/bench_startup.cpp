// Start-up: creating and showing a window up to its first paint, and the peak memory of the
// process, for a bare QMainWindow, for a fair one (menu bar and text area in the viewer's fonts),
// for the viewer's main window, and for the main window with a result loaded. Every case runs in a fresh child process, so that no case inherits what
// another has loaded, and its peak memory is the child's own maximum resident size.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "StartupCase.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

struct StartupRun {
    double seconds = 0;     // creating and showing, to the first paint, as the child measured it
    long maxRssKib = 0;
    bool ok = false;
};

// Runs this program again as the child for `which`; it prints the seconds to its first paint.
StartupRun runStartupChild(StartupCase which)
{
    const ChildRun child = runChild({"/proc/self/exe", std::string("--child=") + startupCaseName(which)});
    StartupRun run;
    const std::optional<double> seconds = child.printedSeconds();
    if (!seconds)
        return run;
    run.seconds = *seconds;
    run.maxRssKib = child.maxRssKib;
    run.ok = true;
    return run;
}

void BM_Startup(benchmark::State &state)
{
    const auto which = StartupCase(state.range(0));
    long maxRss = 0;
    for (auto _ : state) {
        const StartupRun run = runStartupChild(which);
        if (!run.ok) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        maxRss = std::max(maxRss, run.maxRssKib);
    }
    state.counters["max_rss_kib"] = double(maxRss);
    state.SetLabel(startupCaseName(which));
}
BENCHMARK(BM_Startup)
    ->ArgName("case")
    ->Arg(int(StartupCase::BareWindow))
    ->Arg(int(StartupCase::FairWindow))
    ->Arg(int(StartupCase::MainWindow))
    ->Arg(int(StartupCase::MainWindowLoaded))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]).starts_with("--child="))
        return runStartupCase(std::string(argv[1]).substr(8), argc, argv);
    return runBenchmarks(argc, argv);
}
