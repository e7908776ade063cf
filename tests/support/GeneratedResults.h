// Many result files made from the typical sample, each with an export stem and interval counts of
// its own, for runs over a whole study.
#pragma once

#include "ResultFiles.h"
#include "ResultShape.h"

#include <QDir>
#include <QStringList>

// An interval row: the interval number in 3 columns, then solutions and errors right-aligned in 7.
inline QString intervalRow(int interval, int solutions, int errors)
{
    return QStringLiteral("%1%2%3").arg(interval, 3).arg(solutions, 7).arg(errors, 7);
}

// Result file `index` of a study: stem "S" + index (every `stemRepeat`-th one sharing the stem of
// the one before it when `stemRepeat` > 0), counts that change with the index.
inline QStringList generatedResult(int index, int stemRepeat = 0)
{
    QStringList lines = sampleLines(QStringLiteral("typical"));
    const int stemIndex = stemRepeat > 0 && index % stemRepeat == stemRepeat - 1 ? index - 1 : index;
    lines[ExportStemLineIndex] = QStringLiteral("S%1").arg(stemIndex, 5, 10, QLatin1Char('0'));
    for (int k = 1; k <= 8; ++k)
        lines[13 + k] = intervalRow(k, 20 + (index * 7 + k * 3) % 25, (index + k) % 3);
    return lines;
}

// Writes `count` generated results into `folder` (created when missing) as r00000.krp ...
inline QStringList writeGeneratedResults(const QString &folder, int count, int stemRepeat = 0)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("r%1.krp").arg(i, 5, 10, QLatin1Char('0')));
        writeBytes(path, resultFileBytes(generatedResult(i, stemRepeat)));
        paths += path;
    }
    return paths;
}
