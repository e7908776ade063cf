#include "CompareRun.h"

#include "CompareReport.h"
#include "Messages.h"
#include "SafeSave.h"

#include <QFileInfo>

bool runCompare(const ExportOptions &options, char decimalSeparator, Console &console)
{
    const QFileInfo target(options.comparePath);
    std::vector<ComparedResult> results;
    bool everyFile = true;
    for (const QString &path : options.paths) {
        if (target.exists() && QFileInfo(path).canonicalFilePath() == target.canonicalFilePath()) {
            console.message(QStringLiteral("\"%1\" - один из сравниваемых файлов, поверх него отчет не записывается.").arg(path));
            return false;
        }
        auto read = readResult(path, decimalSeparator);
        if (const auto *failure = std::get_if<QString>(&read)) {
            console.message(*failure);
            everyFile = false;
            continue;
        }
        results.push_back(comparedResultOf(std::get<ReadResult>(read), QFileInfo(path).fileName()));
    }
    if (results.size() < std::size_t(LeastCompared)) {
        console.message(QStringLiteral("Сравнивать нечего: показать можно только %1 из %2 файлов.")
                            .arg(results.size())
                            .arg(options.paths.size()));
        return false;
    }
    if (!options.overwrite && target.exists()) {
        console.message(QStringLiteral("\"%1\" уже есть и остается как есть (--overwrite заменяет).").arg(options.comparePath));
        return false;
    }
    const CompareReport report = compareReportOf(inTestDateOrder(std::move(results)), options.decimal);
    if (const std::optional<SaveError> failure = saveFileSafely(options.comparePath, comparePdf(report))) {
        console.message(saveFailureText(*failure));
        return false;
    }
    return everyFile;
}
