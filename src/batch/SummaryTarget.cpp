#include "SummaryTarget.h"

#include "InputFiles.h"
#include "FileIdentity.h"
#include "LocalFileNames.h"
#include "ResultExport.h"

#include "FailureWords.h"
#include "ResultFigures.h"
#include "ResultFileReading.h"

#include <QFileInfo>

#include <filesystem>

namespace {

QString refused(const QString &path, const QString &why)
{
    return QStringLiteral("Сводную таблицу нельзя записать в \"%1\": %2.").arg(shownPath(path), why);
}

} // namespace

std::optional<QString> summaryTargetProblem(const ExportOptions &options, const InputList &inputs)
{
    const QString &path = options.summaryPath;
    std::error_code error;
    const std::filesystem::path target = localPath(path);
    // The name given, and where it leads where it is a link (to a file or not yet to one).
    for (const QFileInfo &place : {QFileInfo(path), QFileInfo(savedPlace(path))}) {
        if (resolvedPath(place.absolutePath()) == resolvedPath(options.outputFolder) && isOutputName(place.fileName()))
            return refused(path, QStringLiteral("под таким именем этот запуск записывает анализ, график или отчет"));
    }

    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (!std::filesystem::exists(status))
        return std::nullopt;
    // The same file, under whatever name or link it was given.
    if (const std::optional<FileIdentity> identity = fileIdentity(path)) {
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            if (fileIdentity(inputs[i]) == identity)
                return refused(path, QStringLiteral("это один из файлов результатов, которые читает этот запуск (\"%1\")")
                                         .arg(shownFileName(inputs[i])));
        }
    }
    if (std::filesystem::is_directory(status))
        return refused(path, folderInPlaceText());
    if (!std::filesystem::is_regular_file(status))
        return refused(path, notRegularFileText());
    // A result file that the run does not read is no less the user's.
    if (std::holds_alternative<ReadResult>(readResult(path, '.')))
        return refused(path, QStringLiteral("это файл результатов, он остается как есть и с --overwrite"));
    if (!options.overwrite)
        return QStringLiteral("Сводная таблица \"%1\" уже существует и оставлена как есть. Заменить ее: --overwrite; "
                              "записать таблицу в другой файл: --summary FILE.")
            .arg(shownPath(path));
    return std::nullopt;
}
