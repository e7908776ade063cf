// The command-line companion over a generated study: 10,000 result files (and 1,000 for the
// memory comparison), each run a fresh process writing every analysis text and chart picture and
// the summary into an empty folder. Wall time and peak memory are the child's own.
#include "BenchmarkMain.h"
#include "CompanionRuns.h"
#include "GeneratedResults.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <thread>

namespace {

// The generated studies, made once for all cases.
struct Studies {
    QTemporaryDir dir;
    QString thousand = dir.filePath(QStringLiteral("1000"));
    QString tenThousand = dir.filePath(QStringLiteral("10000"));
    Studies()
    {
        writeGeneratedResults(thousand, 1000);
        writeGeneratedResults(tenThousand, 10000);
    }
};

const Studies &studies()
{
    static const Studies made;
    return made;
}

int mostJobs()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void BM_Export(benchmark::State &state)
{
    const int files = int(state.range(0));
    const int jobs = int(state.range(1));
    const QString in = files == 1000 ? studies().thousand : studies().tenThousand;
    runCompanionIterations(state, {"--quiet", "-j", std::to_string(jobs), in.toStdString()});
    state.counters["files_per_second"] = benchmark::Counter(double(files) * double(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Export)
    ->ArgNames({"files", "jobs"})
    ->Apply([](benchmark::internal::Benchmark *b) {
        b->Args({10000, 1});
        b->Args({10000, mostJobs()});
        b->Args({1000, mostJobs()});
    })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
