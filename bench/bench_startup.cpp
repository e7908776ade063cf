// Start-up: creating and showing a window up to its first paint, and the peak memory of the
// process, for a bare QMainWindow, for the viewer's main window, and for the main window with
// a result loaded. Every case runs in a fresh child process, so that no case inherits what
// another has loaded, and its peak memory is the child's own maximum resident size.
#include "BenchmarkMain.h"
#include "StartupCase.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char **environ;

namespace {

struct ChildRun {
    double seconds = 0;     // creating and showing, to the first paint, as the child measured it
    long maxRssKib = 0;
    bool ok = false;
};

// Runs this program again as the child for `which`; it prints the seconds to its first paint.
ChildRun runChild(StartupCase which)
{
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string self = "/proc/self/exe";
    std::string option = std::string("--child=") + startupCaseName(which);
    std::array<char *, 3> argv{self.data(), option.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    std::string output;
    std::array<char, 256> chunk;
    for (ssize_t got; (got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;)
        output.append(chunk.data(), std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    char *end = nullptr;
    run.seconds = std::strtod(output.c_str(), &end);
    run.maxRssKib = usage.ru_maxrss;
    run.ok = end != output.c_str();
    return run;
}

void BM_Startup(benchmark::State &state)
{
    const auto which = StartupCase(state.range(0));
    long maxRss = 0;
    for (auto _ : state) {
        const ChildRun run = runChild(which);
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
