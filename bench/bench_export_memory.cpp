// The companion's memory over studies that could exhaust it: the worst accepted files (200,000
// lines of some 330 characters, 64 MiB; of letters, and of tabs) with their reports at the
// default number of jobs, and 100,000 typical files against 10,000. Each run is a fresh process
// writing into an empty folder; the peak memory is the child's own.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "CompanionRuns.h"
#include "GeneratedResults.h"

#include "DecodeBuffer.h"
#include "ResultLines.h"
#include "ScrambleKey.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr int WorstFiles = 15;

// The worst file the viewer accepts: the typical sample followed by as many lines as the holder
// takes, each as long as lets the file keep to its size limit, of `filler` alone: letters, the
// widest lines, or tabs, which a report lays out eight columns wide.
QByteArray worstAcceptedFile(char filler)
{
    std::string plain = resultPlainBytes(sampleLines(QStringLiteral("typical"))).toStdString();
    const std::size_t room = DecodeBuffer::MaxLineCount - ResultLines::countIn(plain);
    const std::string line = std::string((DecodeBuffer::MaxContentSize - plain.size()) / room - 2, filler) + "\r\n";
    plain.reserve(plain.size() + room * line.size());
    for (std::size_t i = 0; i < room; ++i)
        plain += line;
    return QByteArray::fromStdString(scramble(plain));
}

// Writes the studies into `folder`: the worst files, and the two typical ones.
void makeStudies(const QString &folder)
{
    const QDir root(folder);
    for (const auto &[study, filler] : {std::pair{QStringLiteral("worst"), 'x'}, std::pair{QStringLiteral("tabs"), '\t'}}) {
        root.mkpath(study);
        const QByteArray bytes = worstAcceptedFile(filler);
        for (int i = 0; i < WorstFiles; ++i)
            writeBytes(root.filePath(QStringLiteral("%1/w%2.krp").arg(study).arg(i, 2, 10, QLatin1Char('0'))), bytes);
    }
    writeGeneratedResults(root.filePath(QStringLiteral("10000")), 10000);
    writeGeneratedResults(root.filePath(QStringLiteral("100000")), 100000);
}

// The studies are made by a child of their own: a process started from this one counts what this
// one holds at the start as its own peak, so this one stays as small as it began.
struct Studies {
    QTemporaryDir dir;
    QString worst = dir.filePath(QStringLiteral("worst"));
    QString tabs = dir.filePath(QStringLiteral("tabs"));
    QString tenThousand = dir.filePath(QStringLiteral("10000"));
    QString hundredThousand = dir.filePath(QStringLiteral("100000"));
    bool made = runSelf({"--make-studies", dir.path().toStdString()}).ok();
};

const Studies &studies()
{
    static const Studies made;
    return made;
}

// The companion over the study `in` with the default number of jobs.
void runStudy(benchmark::State &state, const QString &in, bool report)
{
    if (!studies().made) {
        state.SkipWithError("the studies could not be made");
        return;
    }
    std::vector<std::string> arguments{"--quiet"};
    if (report)
        arguments.emplace_back("--pdf");
    arguments.push_back(in.toStdString());
    runCompanionIterations(state, arguments);
}

void BM_ExportWorstWithReports(benchmark::State &state)
{
    runStudy(state, studies().worst, true);
}
BENCHMARK(BM_ExportWorstWithReports)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// As many files of the same size, lines of tabs alone: their reports lay out eight columns for each
// byte, and take no more memory or time for a byte than the widest lines do.
void BM_ExportTabsWithReports(benchmark::State &state)
{
    runStudy(state, studies().tabs, true);
}
BENCHMARK(BM_ExportTabsWithReports)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExportTypical(benchmark::State &state)
{
    runStudy(state, state.range(0) == 10000 ? studies().tenThousand : studies().hundredThousand, false);
}
BENCHMARK(BM_ExportTypical)
    ->ArgName("files")
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--make-studies") {
        makeStudies(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    return runBenchmarks(argc, argv);
}
