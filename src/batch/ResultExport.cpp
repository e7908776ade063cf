#include "ResultExport.h"

#include "AnalysisText.h"
#include "ChartDrawing.h"
#include "ExportNames.h"
#include "GifWriter.h"
#include "SaveMessages.h"
#include "PopularityPalette.h"
#include "ReportPdf.h"
#include "SafeSave.h"
#include "ShownResult.h"
#include "Windows1251.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

// The three suffixes are of one length, so one name part fits all three.
const QString AnalysisSuffix = QStringLiteral(" Krepelin.txt");
const QString ChartSuffix = QStringLiteral(" Krepelin.gif");
const QString ReportSuffix = QStringLiteral(" Krepelin.pdf");

} // namespace

QString outputNamePart(const QString &exportStem, const QString &tag)
{
    return exportFileName(exportStem, tag + AnalysisSuffix).chopped(AnalysisSuffix.size());
}

OutputPaths outputPathsOf(const QString &folder, const QString &namePart, bool report)
{
    const QDir dir(folder);
    return OutputPaths{dir.filePath(namePart + AnalysisSuffix), dir.filePath(namePart + ChartSuffix),
                       report ? dir.filePath(namePart + ReportSuffix) : QString()};
}

bool isOutputName(QStringView fileName)
{
    return fileName.endsWith(AnalysisSuffix) || fileName.endsWith(ChartSuffix) || fileName.endsWith(ReportSuffix);
}

namespace {

// The bytes of one output, or the viewer's message why there are none.
using Output = std::variant<QByteArray, QString>;

Output analysisOutput(const QString &analysis, const QString &path)
{
    const std::variant<QByteArray, TextEncodeError> text = encodeAnalysisText(analysis);
    if (const auto *failure = std::get_if<TextEncodeError>(&text))
        return analysisTextFailureText(path, *failure);
    return std::get<QByteArray>(text);
}

Output chartOutput(const ChartContent &chart, const QString &path)
{
    // One picture per worker for the whole run: a new one per file would be handed back and taken
    // again, and the workers' memory would creep up over a long study.
#ifdef Q_OS_WIN
    // mingw-w64 emulates thread-local storage, and the destructor of a thread_local object
    // crashes when its thread ends: there each file has a picture of its own.
    QImage picture(ChartSize, QImage::Format_RGB32);
#else
    thread_local QImage picture(ChartSize, QImage::Format_RGB32);
#endif
    drawChartOver(picture, chart);
    const std::variant<QByteArray, GifError> gif = encodeGif(indexByPopularity(picture));
    if (const auto *failure = std::get_if<GifError>(&gif))
        return gifFailureText(path, *failure);
    return std::get<QByteArray>(gif);
}

} // namespace

WriteOutcome writeOutputs(const ResultRecord &record, const QString &sourceName, const OutputPaths &paths,
                          bool overwrite, const Saver &save)
{
    const QString analysis = analysisTextForDisplay(record.analysisText);
    const ChartContent chart = chartContentOf(record);
    WriteOutcome outcome;
    // Each output is made only when it is to be written.
    const auto write = [&](const QString &path, const std::function<Output()> &make) {
        if (path.isEmpty())
            return;
        if (!overwrite && QFileInfo::exists(path)) {
            outcome.kept += path;
            return;
        }
        const Output output = make();
        if (const auto *failure = std::get_if<QString>(&output)) {
            outcome.failures += *failure;
            return;
        }
        if (const std::optional<SaveError> failure = save(path, std::get<QByteArray>(output)))
            outcome.failures += saveFailureText(*failure);
    };
    write(paths.analysis, [&] { return analysisOutput(analysis, paths.analysis); });
    write(paths.chart, [&] { return chartOutput(chart, paths.chart); });
    write(paths.report, [&] { return Output(reportPdf(ResultReport{chart, analysis, sourceName, fromWindows1251(record.exportStem)})); });
    return outcome;
}
