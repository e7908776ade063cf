/*
 * Reads the result files, builds one comparison report and saves it as a PDF, with a message for
 * each thing that goes wrong. The target is checked against the compared files before any of them
 * is read.
 */
#include "CompareRun.h"

#include "CompareReport.h"
#include "LocalFileNames.h"
#include "SafeSave.h"
#include "SaveMessages.h"

#include <QFileInfo>

bool runCompare(const ExportOptions &options, char decimalSeparator, Console &console)
{
    if (const std::optional<QString> problem = keptFileProblem(options.comparePath, KeptFiles{options.paths, KeptFileRole::Compared})) {
        console.message(*problem);
        return false;
    }
    ComparedFiles files = readComparedFiles(options.paths, decimalSeparator);
    for (const QString &failure : files.failures)
        console.message(failure);
    // Files that failed are left out, and the report is still made if enough remain.
    if (files.results.size() < std::size_t(LeastCompared)) {
        console.message(QStringLiteral("Сравнивать нечего: показать можно только %1 из %2 файлов.")
                            .arg(files.results.size())
                            .arg(options.paths.size()));
        return false;
    }
    if (!options.overwrite && QFileInfo::exists(options.comparePath)) {
        console.message(QStringLiteral("\"%1\" уже есть и остается как есть (--overwrite заменяет).").arg(shownPath(options.comparePath)));
        return false;
    }
    CompareReport report = compareReportOf(files.results, options.compareDecimal);
    report.fields = options.reportFields;
    if (const std::optional<SaveError> failure = saveFileSafely(options.comparePath, comparePdf(report))) {
        console.message(saveFailureText(*failure));
        return false;
    }
    // False even though the report was saved when some file failed, so that the exit status tells
    // of it.
    return files.failures.isEmpty();
}
