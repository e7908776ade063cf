/*
 * Turns a result record into the bytes of its outputs, then writes them under names settled
 * separately. makeOutputs touches no output path and keeps a failed analysis or chart as an error
 * value; writeOutputs later turns that error into a message, once the path is known. Each output
 * is handled on its own, so one failure does not stop the others.
 */
#include "ResultExport.h"

#include "AnalysisText.h"
#include "ExportNames.h"
#include "GifWriter.h"
#include "PopularityPalette.h"
#include "ReportPdf.h"
#include "SafeSave.h"
#include "SaveMessages.h"
#include "ShownResult.h"
#include "Windows1251.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

QString outputNamePart(const QString &exportStem, const QString &tag)
{
    // The suffix takes part while the name is fitted, then is cut off again, so the part returned
    // leaves room for it.
    return exportFileName(exportStem, tag + AnalysisExportSuffix).chopped(AnalysisExportSuffix.size());
}

OutputPaths outputPathsOf(const QString &folder, const QString &namePart, bool report)
{
    const QDir dir(folder);
    return OutputPaths{dir.filePath(namePart + AnalysisExportSuffix), dir.filePath(namePart + ChartExportSuffix),
                       report ? dir.filePath(namePart + ReportExportSuffix) : QString()};
}

bool isOutputName(QStringView fileName)
{
    return fileName.endsWith(AnalysisExportSuffix) || fileName.endsWith(ChartExportSuffix) || fileName.endsWith(ReportExportSuffix);
}

ChartGifMaker::ChartGifMaker()
    : picture_(ChartSize, QImage::Format_RGB32)
{
}

std::variant<QByteArray, GifError> ChartGifMaker::gifOf(const ChartContent &chart)
{
    // The same picture and index buffers are overwritten by each call, so one maker must not serve
    // two threads at once.
    drawer_.drawOver(picture_, chart);
    indexByPopularity(picture_, indexed_);
    return writer_.encode(indexed_);
}

MadeOutputs makeOutputs(const ResultRecord &record, const std::optional<ReportFields> &report, ChartGifMaker &charts)
{
    const QString analysis = analysisTextForDisplay(record.analysisText);
    const ChartContent chart = chartContentOf(record);
    return MadeOutputs{encodeAnalysisText(analysis), charts.gifOf(chart),
                       report ? std::optional(reportPdf(ResultReport{chart, analysis, fromWindows1251(record.exportStem), *report}))
                              : std::nullopt};
}

WriteOutcome writeOutputs(const MadeOutputs &made, const OutputPaths &paths, bool overwrite, const Saver &save,
                          const TargetCheck &refused)
{
    WriteOutcome outcome;
    // `failure` says why there are no bytes; it counts only for an output that is to be written.
    const auto write = [&](const QString &path, const QByteArray *bytes, const auto &failure) {
        if (path.isEmpty())
            return;
        // Asked before the existence check, so a refused path is a failure even when existing
        // outputs are to be kept.
        if (std::optional<QString> problem = refused(path)) {
            outcome.failures += *problem;
            return;
        }
        if (!overwrite && QFileInfo::exists(path)) {
            outcome.kept += path;
            return;
        }
        if (!bytes) {
            outcome.failures += failure();
            return;
        }
        if (const std::optional<SaveError> failure = save(path, *bytes))
            outcome.failures += saveFailureText(*failure);
    };
    // get_if gives null exactly when the variant holds the error, so std::get in the callback runs
    // only when the error is there.
    write(paths.analysis, std::get_if<QByteArray>(&made.analysis),
          [&] { return analysisTextFailureText(paths.analysis, std::get<TextEncodeError>(made.analysis)); });
    write(paths.chart, std::get_if<QByteArray>(&made.chart),
          [&] { return gifFailureText(paths.chart, std::get<GifError>(made.chart)); });
    // The report has no error to tell: its bytes are missing only when none was asked for, and
    // then its path must be empty too, which ends the write before the empty message is used.
    write(paths.report, made.report ? &*made.report : nullptr, [] { return QString(); });
    return outcome;
}
