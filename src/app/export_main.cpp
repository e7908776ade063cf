// The command-line companion tallyscope-export: for each result file, what the viewer's "Save"
// entries would write for it as loaded, and one summary table of all. The command line is parsed
// before any application object exists; drawing needs no screen, so the application is a
// QGuiApplication on the offscreen platform unless another one is asked for.
#include "CommandLine.h"
#include "CompanionRun.h"
#include "Console.h"
#include "ConsoleStream.h"
#include "DecimalSeparator.h"
#include "LocalFileNames.h"
#include "ProgramIdentity.h"
#include "SaveMessages.h"
#include "ToolkitMessages.h"

#include <QDir>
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

#ifdef Q_OS_WIN
#include "BundledFonts.h"

#include <QFile>

#include <string>

#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// Ctrl+C pressed so far: the first lets the files under way finish, the second stops at once.
std::atomic<int> interrupts = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free counter");

extern "C" void requestStop(int)
{
    ++interrupts;
}

// From here on Ctrl+C is counted by requestStop instead of ending the process.
void armInterrupts()
{
#ifdef Q_OS_WIN
    // The C runtime calls the handler on a thread of its own; no write is interrupted.
    std::signal(SIGINT, requestStop);
#else
    struct sigaction onInterrupt = {};
    onInterrupt.sa_handler = requestStop;
    // A write under way when Ctrl+C comes goes on instead of failing.
    onInterrupt.sa_flags = SA_RESTART;
    sigemptyset(&onInterrupt.sa_mask);
    sigaction(SIGINT, &onInterrupt, nullptr);
#endif
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    // argv holds the ANSI code page's bytes, which cannot spell every name; the wide command
    // line can.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i)
        arguments += QString::fromWCharArray(wide[i]);
    LocalFree(wide);
#else
    // A file's name may hold bytes that are not UTF-8 (copied from Windows in its code page);
    // they are kept, so that the name still opens the file.
    for (int i = 0; i < argc; ++i)
        arguments += fileNameFromLocal(QByteArray(argv[i]));
#endif
    return arguments;
}

#ifdef Q_OS_WIN
// The bundled fonts' folder, for the offscreen platform's font database: without it, the database
// looks in the folder where Qt was built and says so on the console.
void pointFontDatabaseAtBundledFonts()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        return;
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()));
        if (length == 0)
            return;
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    const QString folder = QFileInfo(QString::fromStdWString(program)).absolutePath() + QStringLiteral("/fonts");
    qputenv("QT_QPA_FONTDIR", QFile::encodeName(folder));
}
#endif

} // namespace

int main(int argc, char **argv)
{
    keepToolkitDiagnosticsFromUser(CompanionName);
    // The report's fonts go into the document in the order of a hash table: with the one seed
    // for every run, the same result gives the same bytes whatever the run or the number of jobs.
    QHashSeed::setDeterministicGlobalSeed();
    const ConsoleControlSequences progressLine;
    QCoreApplication::setApplicationName(QString::fromLatin1(CompanionName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    const auto parsed = parseCommandLine(argumentsOf(argc, argv), int(std::max(1u, std::thread::hardware_concurrency())),
                                         QLocale().decimalPoint().front(), QDir::currentPath());
    if (const auto *answer = std::get_if<CommandLineAnswer>(&parsed)) {
        writeText(answer->usage ? stderr : stdout, answer->text);
        return answer->usage ? BadUsage : AllWritten;
    }
    const ExportOptions &options = std::get<ExportOptions>(parsed);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    pointFontDatabaseAtBundledFonts();
#endif
    // Each file's picture takes about 1.5 MB. Left to itself, the allocator hands such blocks back
    // to the system after every file and the next file faults them in again page by page, which
    // costs a quarter of the time and makes the threads queue for the process's memory map; kept,
    // they are reused.
#ifndef Q_OS_WIN   // glibc's allocator; Windows' heap keeps such blocks on its own
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
    QGuiApplication application(argc, argv);
    installToolkitTranslation(application);
#ifdef Q_OS_WIN
    addBundledFonts();
#endif

    Console console(stderr, !options.quiet && isatty(STDERR_FILENO));
    return runCompanion(options, decimalSeparatorOf(QLocale()), interrupts, armInterrupts, console);
}
