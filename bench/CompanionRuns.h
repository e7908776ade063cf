// The command-line companion run by a benchmark: a fresh process per iteration, each writing into
// an empty folder of its own.
#pragma once

#include "ChildProcess.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

// Runs the companion with `arguments` followed by "-o" and a new empty folder, once per
// iteration: the iteration's time is the child's, and the largest peak memory of the runs is the
// counter "max_rss_kib". A run that fails ends the benchmark with an error.
inline void runCompanionIterations(benchmark::State &state, const std::vector<std::string> &arguments)
{
    long maxRss = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        std::vector<std::string> argv{TALLYSCOPE_EXPORT_TOOL};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        argv.insert(argv.end(), {"-o", out.path().toStdString()});
        const ChildRun run = runChild(argv);
        if (run.exitStatus != 0) {
            state.SkipWithError("the companion failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        maxRss = std::max(maxRss, run.maxRssKib);
    }
    state.counters["max_rss_kib"] = double(maxRss);
}
