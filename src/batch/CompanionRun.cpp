#include "CompanionRun.h"

#include "CompareRun.h"
#include "ExportRun.h"
#include "InputFiles.h"
#include "LocalFileNames.h"
#include "OutputFolder.h"
#include "SaveMessages.h"
#include "SummaryForms.h"
#include "SummaryTarget.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <malloc.h>
#endif

#include <memory>
#include <optional>

namespace {

// The comparison instead of the outputs: its folder checked first.
int runComparison(const ExportOptions &options, char decimalSeparator, Console &console)
{
    if (const std::optional<QString> problem = outputFolderProblem(QFileInfo(options.comparePath).absolutePath())) {
        console.message(*problem);
        return BadUsage;
    }
    return runCompare(options, decimalSeparator, console) ? AllWritten : SomeNotWritten;
}

} // namespace

int runCompanion(const ExportOptions &options, char decimalSeparator, const std::atomic<int> &interrupts,
                 const std::function<void()> &armInterrupts, Console &console)
{
    if (!options.comparePath.isEmpty())
        return runComparison(options, decimalSeparator, console);
    const InputFiles inputs = inputFilesOf(options.paths, options.recursive, {options.outputFolder, options.summaryPath});
#ifndef Q_OS_WIN
    // The listing's passing copies of a large study's paths lie below the allocator's trim
    // threshold as the program sets it, and would stay with the process to its end.
    malloc_trim(0);
#endif
    for (const QString &path : inputs.missing)
        console.message(QStringLiteral("\"%1\": нет такого файла или папки.").arg(shownPath(path)));
    if (!inputs.missing.isEmpty())
        return BadUsage;
    if (const std::optional<QString> problem = summaryTargetProblem(options, inputs.files)) {
        console.message(*problem);
        return BadUsage;
    }
    const QStringList writtenFolders{options.outputFolder, QFileInfo(options.summaryPath).absolutePath()};
    for (const QString &folder : writtenFolders) {
        if (const std::optional<QString> problem = outputFolderProblem(folder)) {
            console.message(*problem);
            return BadUsage;
        }
    }
    // For the whole run: a second run into the same folders stops here.
    HeldFolders held;
    if (const std::optional<QString> problem = held.hold(writtenFolders)) {
        console.message(*problem);
        return BadUsage;
    }

    armInterrupts();
    // Opened before the first file, so that a table that cannot be written stops the run before
    // any work, and given the rows as the files are done.
    const std::unique_ptr<SummaryWriter> table = summaryWriterFor(options);
    if (const std::optional<SaveError> failure = table->open()) {
        console.message(saveFailureText(*failure));
        return BadUsage;
    }
    for (const QString &folder : inputs.emptyFolders)
        console.message(QStringLiteral("В папке \"%1\" нет файлов результатов.").arg(shownPath(folder)));

    const RunResult run = runExport(options, inputs.files, decimalSeparator, *table, interrupts, console);

    int status = run.failed > 0 || !inputs.emptyFolders.isEmpty() ? SomeNotWritten : AllWritten;
    if (const std::optional<SaveError> failure = table->commit()) {
        console.message(saveFailureText(*failure));
        status = SomeNotWritten;
    }
    if (run.stopped) {
        console.message(QStringLiteral("прервано: обработано %1 из %2 файлов, таблица записана для них")
                            .arg(run.rows)
                            .arg(inputs.files.size()));
        return InterruptedStatus;
    }
    return status;
}
