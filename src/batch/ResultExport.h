// The work on one result file: reading it as the viewer's "Data" does, and writing what the
// viewer's "Save" entries would write for it as loaded.
#pragma once

#include "ResultRecord.h"
#include "SummaryTable.h"

#include <QString>
#include <QStringList>

#include <variant>

struct OutputPaths {
    QString analysis;
    QString chart;
    QString report;   // empty when no report is asked for
};

// The outputs of a result whose names begin with `namePart` (the export stem made safe), in
// `folder`: the names the viewer proposes.
OutputPaths outputPathsOf(const QString &folder, const QString &namePart, bool report);

struct WriteOutcome {
    QStringList failures;   // the viewer's message for each output that could not be written
    QStringList kept;       // outputs that stood already and were left as they were
};

// Writes each output through the safe save, or, without `overwrite`, leaves one that exists as it
// is. `sourceName` goes into the report's foot.
WriteOutcome writeOutputs(const ResultRecord &record, const QString &sourceName, const OutputPaths &paths,
                          bool overwrite);
