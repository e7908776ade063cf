// The command-line companion tallyscope-export: for each result file, what the viewer's "Save"
// entries would write for it as loaded, and one summary table of all. The command line is parsed
// before any application object exists; drawing needs no screen, so the application is a
// QGuiApplication on the offscreen platform unless another one is asked for.
#include "CommandLine.h"
#include "CompareRun.h"
#include "Console.h"
#include "DecimalSeparator.h"
#include "ExportRun.h"
#include "InputFiles.h"
#include "OutputFolder.h"
#include "Messages.h"
#include "SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashSeed>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

enum ExitStatus { AllWritten = 0, SomeNotWritten = 1, BadUsage = 2, Interrupted = 130 };

std::atomic<bool> stopRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

extern "C" void requestStop(int)
{
    stopRequested = true;
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char **argv)
{
    // The report's fonts go into the document in the order of a hash table: with the one seed
    // for every run, the same result gives the same bytes whatever the run or the number of jobs.
    QHashSeed::setDeterministicGlobalSeed();
    QCoreApplication::setApplicationName(QStringLiteral("tallyscope-export"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYSCOPE_VERSION));
    const auto parsed = parseCommandLine(argumentsOf(argc, argv), int(std::max(1u, std::thread::hardware_concurrency())),
                                         QLocale().decimalPoint().front(), QDir::currentPath());
    if (const auto *answer = std::get_if<CommandLineAnswer>(&parsed)) {
        print(answer->usage ? stderr : stdout, answer->text);
        return answer->usage ? BadUsage : AllWritten;
    }
    const ExportOptions &options = std::get<ExportOptions>(parsed);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each file's picture takes about 1.5 MB. Left to itself, the allocator hands such blocks back
    // to the system after every file and the next file faults them in again page by page, which
    // costs a quarter of the time and makes the threads queue for the process's memory map; kept,
    // they are reused.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    QGuiApplication application(argc, argv);
    installToolkitTranslation(application);

    Console console(stderr, !options.quiet && isatty(STDERR_FILENO));
    if (!options.comparePath.isEmpty()) {
        if (const std::optional<QString> problem = outputFolderProblem(QFileInfo(options.comparePath).absolutePath())) {
            console.message(*problem);
            return BadUsage;
        }
        return runCompare(options, decimalSeparatorOf(QLocale()), console) ? AllWritten : SomeNotWritten;
    }
    for (const QString &folder : {options.outputFolder, QFileInfo(options.summaryPath).absolutePath()}) {
        if (const std::optional<QString> problem = outputFolderProblem(folder)) {
            console.message(*problem);
            return BadUsage;
        }
    }

    struct sigaction onInterrupt = {};
    onInterrupt.sa_handler = requestStop;
    // A write under way when Ctrl+C comes goes on instead of failing.
    onInterrupt.sa_flags = SA_RESTART;
    sigemptyset(&onInterrupt.sa_mask);
    sigaction(SIGINT, &onInterrupt, nullptr);

    const QStringList files = inputFilesOf(options.paths, options.recursive);
    const std::unique_ptr<SummaryWriter> table = summaryWriterFor(options, files.size());
    const RunResult run = runExport(options, files, decimalSeparatorOf(QLocale()), *table, stopRequested, console);

    int status = run.failed > 0 ? SomeNotWritten : AllWritten;
    if (const std::optional<SaveError> failure = table->commit()) {
        console.message(saveFailureText(*failure));
        status = SomeNotWritten;
    }
    if (run.stopped) {
        console.message(QStringLiteral("прервано: обработано %1 из %2 файлов, таблица записана для них")
                            .arg(run.rows)
                            .arg(files.size()));
        return Interrupted;
    }
    return status;
}
