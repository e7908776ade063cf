// The work on one result file: reading it as the viewer's "Data" does, and writing what the
// viewer's "Save" entries would write for it as loaded.
#pragma once

#include "AnalysisText.h"
#include "ChartContent.h"
#include "ChartDrawing.h"
#include "GifWriter.h"
#include "IndexedPicture.h"
#include "ReportFields.h"
#include "ResultRecord.h"
#include "SafeSave.h"
#include "SummaryTable.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

struct OutputPaths {
    QString analysis;
    QString chart;
    QString report;   // empty when no report is asked for
};

// The name part of a result's outputs: the viewer's proposed name for its export stem without the
// suffix, the stem made safe and shortened so that the name fits, and `tag` (" (2)" for the second
// file of one stem) kept whole after it.
QString outputNamePart(const QString &exportStem, const QString &tag = {});

// The outputs of a result whose names begin with `namePart`, in `folder`.
OutputPaths outputPathsOf(const QString &folder, const QString &namePart, bool report);

// Whether a file of this name is one that a run writes for a result (analysis, chart or report).
bool isOutputName(QStringView fileName);

// What the viewer's "Save" entries would write for a result: the bytes of each output, or why the
// output cannot be made. Made before the outputs' names are known, so that a worker never waits
// for the files before it while there is work it can do.
struct MadeOutputs {
    std::variant<QByteArray, TextEncodeError> analysis;
    std::variant<QByteArray, GifError> chart;
    std::optional<QByteArray> report;   // none unless a report was asked for
};

// What a worker keeps from one result to the next to make its chart's GIF: the picture drawn, its
// indexed form and the GIF writer's tables, so that a file's chart takes no new memory and the
// workers' memory does not creep up over a long study.
class ChartGifMaker {
public:
    ChartGifMaker();
    std::variant<QByteArray, GifError> gifOf(const ChartContent &chart);

private:
    LoneChartDrawer drawer_;
    QImage picture_;
    IndexedPicture indexed_;
    GifWriter writer_;
};

// The report is made where its fields are given.
MadeOutputs makeOutputs(const ResultRecord &record, const std::optional<ReportFields> &report, ChartGifMaker &charts);

struct WriteOutcome {
    QStringList failures;   // the viewer's message for each output that could not be made or written
    QStringList kept;       // outputs that stood already and were left as they were
};

// How an output's bytes are saved: the safe save, or one that a run may hold back.
using Saver = std::function<std::optional<SaveError>(const QString &path, const QByteArray &bytes)>;

// Why an output may not be written at a path at all (OutputGuard), or nothing when it may.
using TargetCheck = std::function<std::optional<QString>(const QString &path)>;

// Writes each output with `save`, or, without `overwrite`, leaves one that exists as it is; an
// output that `refused` refuses is a failure, written neither way.
WriteOutcome writeOutputs(const MadeOutputs &made, const OutputPaths &paths, bool overwrite, const Saver &save,
                          const TargetCheck &refused);
