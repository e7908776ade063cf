// A study whose results vary as real ones do: each file its own scale of solutions (a mean from
// 10 to about 130 an interval, so the chart's axis changes), its own rise or fall over the eight
// intervals, 0 to 32 errors with a detail line for each, and its own export stem. A study of one
// file copied over and over would be cheaper to draw and to write than any real one.
#pragma once

#include "ResultFiles.h"
#include "ResultShape.h"

#include <QDir>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>

// Result `index` of a varied study, as lines.
inline QStringList variedResult(int index)
{
    // A small generator of its own, so that the same index gives the same file on any system.
    std::uint32_t state = 2463534242u ^ std::uint32_t(index * 2654435761u);
    const auto next = [&](std::uint32_t below) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return below == 0 ? 0u : state % below;
    };
    static const QStringList typical = sampleLines(QStringLiteral("typical"));
    QStringList lines = typical.mid(0, 25);
    const int scale = 10 + int(next(121));
    const int trend = int(next(9)) - 4;
    std::array<int, 8> solutions{};
    std::array<int, 8> errors{};
    const int errorTotal = int(next(33));
    for (int k = 0; k < 8; ++k)
        solutions[k] = std::max(1, scale + trend * k * scale / 40 + int(next(std::uint32_t(scale / 5 + 1))) - scale / 10);
    for (int e = 0; e < errorTotal; ++e)
        ++errors[next(8)];
    double sum = 0;
    int errorSum = 0;
    for (int k = 0; k < 8; ++k) {
        sum += solutions[k];
        errorSum += errors[k];
    }
    const double mean = sum / 8;
    double squares = 0;
    for (const int s : solutions)
        squares += (s - mean) * (s - mean);
    const double deviation = std::sqrt(squares / 7);
    lines[ExportStemLineIndex] = QStringLiteral("V%1_2026-12-%2").arg(index, 6, 10, QLatin1Char('0')).arg(1 + index % 28, 2, 10, QLatin1Char('0'));
    lines[MeanLineIndex] = QString::number(mean, 'f', 2);
    lines[DeviationLineIndex] = QString::number(deviation, 'f', 2);
    lines[SolvedTotalLineIndex] = QString::number(int(sum));
    lines[ErrorTotalLineIndex] = QString::number(errorSum);
    for (int k = 0; k < IntervalCount; ++k)
        lines[FirstIntervalRowLineIndex + k] = QStringLiteral("%1%2%3").arg(k + 1, 3).arg(solutions[k], 7).arg(errors[k], 7);
    int detail = 0;
    for (int k = 0; k < 8; ++k) {
        for (int e = 0; e < errors[k]; ++e, ++detail) {
            const int a = 2 + int(next(8)), b = 2 + int(next(8));
            lines += QStringLiteral("  %1 %2+%3=%4 (%5);").arg(k + 1).arg(a).arg(b).arg(a + b + 1 + int(next(3))).arg(a + b);
        }
    }
    return lines;
}

// Writes results `first` to `first + count - 1` of the varied study into `folder` (created when
// missing) as v000000.krp ...
inline void writeVariedStudy(const QString &folder, int first, int count)
{
    QDir().mkpath(folder);
    for (int i = first; i < first + count; ++i)
        writeBytes(QDir(folder).filePath(QStringLiteral("v%1.krp").arg(i, 6, 10, QLatin1Char('0'))),
                   resultFileBytes(variedResult(i)));
}
