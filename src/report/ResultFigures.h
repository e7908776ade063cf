// The numbers of one result as the file gives them, and the figures made of them: the totals,
// the least and most solved and the slope. The summary table and the comparison both take them
// from here, so that one result shows the same figures in both.
#pragma once

#include "ResultLines.h"
#include "ResultRecord.h"
#include "ResultShape.h"

#include <QChar>
#include <QString>

#include <array>
#include <variant>

// The names of the figures as the tables that show them (the summary table, the comparison's, the
// catalogue's) head their columns, and of the file they come from.
namespace FigureTitle {
inline const QString SourceFile = QStringLiteral("Файл");
inline const QString SubjectLine = QStringLiteral("Испытуемый");
inline const QString ExportStem = QStringLiteral("Основа имени");
inline const QString Mean = QStringLiteral("Среднее");
inline const QString StandardDeviation = QStringLiteral("Стандартное отклонение");
inline const QString TotalSolved = QStringLiteral("Всего решено");
inline const QString TotalErrors = QStringLiteral("Всего ошибок");
inline const QString LeastSolved = QStringLiteral("Наименьшее решено");
inline const QString MostSolved = QStringLiteral("Наибольшее решено");
inline const QString Range = QStringLiteral("Размах");
inline const QString Slope = QStringLiteral("Наклон решений");
} // namespace FigureTitle

// The heading of a file's date, where a table shows it (the catalogue's, the comparison's).
inline const QString FileDateTitle = QStringLiteral("Дата файла");

struct ResultFigures {
    QString subjectLine;         // its first ResultLines::MaxLineLength characters
    bool subjectLineCut = false; // the file's line is longer
    QString exportStem;
    QString mean;                // as written, with "." for its decimal separator
    QString standardDeviation;   // likewise
    std::array<long long, IntervalCount> solutions{};
    std::array<long long, IntervalCount> errors{};
};

// The figures of a record interpreted from `lines`, whose numbers were read with `decimalSeparator`.
ResultFigures figuresOf(const ResultRecord &record, const ResultLines &lines, char decimalSeparator);

struct ResultTotals {
    long long solved = 0;   // s1 + ... + s8
    long long errors = 0;   // e1 + ... + e8
    long long least = 0;    // min of s1 .. s8
    long long most = 0;     // max of s1 .. s8
};

ResultTotals totalsOf(const ResultFigures &figures);

// The least-squares slope of the solutions over the interval numbers 1 to IntervalCount.
double solutionsSlope(const std::array<long long, IntervalCount> &solutions);
// The slope as the tables give it, with "." for its decimal separator: four decimals, trailing
// zeros dropped, but never exactly three, so that no import that takes "," or "." for a thousands
// separator can read "0,405" as 405 (a thousands group has three digits). One that rounds to zero
// has no sign.
QString slopeText(double slope);

// A result file read as the viewer's "Data" reads it, with its figures.
struct ReadResult {
    ResultRecord record;
    ResultFigures figures;
};

// The interpreted result, or the viewer's message why the file cannot be shown.
std::variant<ReadResult, QString> readResult(const QString &path, char decimalSeparator);
