/*
 * Reads the files to compare and derives from their results the texts, table rows and chart
 * content of a comparison. readComparedFiles puts the results in order, and the other functions
 * take that order as given. The first result is the base: the changes in the table, the sentence
 * explaining them and the band in the chart all refer to it. Names come from shownNamesOf wherever
 * results must be told apart, so the chart's series and the table's rows carry the same ones.
 */
#include "Comparison.h"

#include "ChartContent.h"
#include "SaveMessages.h"
#include "TerminalText.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A change as a signed whole number: "+12", "−5" (with a minus sign), "±0".
QString changeText(long long change)
{
    if (change > 0)
        return QStringLiteral("+%1").arg(change);
    // The minus sign is written by hand, so the number is negated first: -5 becomes U+2212
    // followed by 5, without a second hyphen.
    if (change < 0)
        return QStringLiteral("\u2212%1").arg(-change);
    return QStringLiteral("\u00B10");
}

// With a first value of 500, 512 gives "512 (+12)" and another 500 gives "500 (±0)"; the first
// result itself stands without brackets.
QString withChange(long long value, long long first, bool isFirst)
{
    if (isFirst)
        return QString::number(value);
    return QStringLiteral("%1 (%2)").arg(value).arg(changeText(value - first));
}

// Works on a copy of a number already written with a point: "1.25" with a comma as `decimal` gives
// "1,25".
QString decimalText(const QString &asWritten, QChar decimal)
{
    return QString(asWritten).replace(u'.', decimal);
}

} // namespace

std::optional<QDate> testDateOf(const QString &exportStem)
{
    // The lookarounds refuse a date that is part of a longer run of digits: "12024-05-01" has no
    // match, while "x_2024-05-01_b" has one.
    static const QRegularExpression datePattern(QStringLiteral("(?<![0-9])([0-9]{4})-([0-9]{2})-([0-9]{2})(?![0-9])"));
    const auto found = datePattern.match(exportStem);
    if (!found.hasMatch())
        return std::nullopt;
    // Only the first match is tried. If it is no calendar date, such as 2024-13-40, the stem
    // counts as undated even if a valid date follows.
    const QDate date(found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::vector<ComparedResult> inTestDateOrder(std::vector<ComparedResult> results)
{
    const bool allDated = std::all_of(results.begin(), results.end(), [](const ComparedResult &result) {
        return testDateOf(result.figures.exportStem).has_value();
    });
    // One undated result leaves the whole list in the order given, since it would have no place
    // among the dates. The check also makes the dereferences below valid. The sort is stable, so
    // results of the same day keep their given order.
    if (allDated)
        std::stable_sort(results.begin(), results.end(), [](const ComparedResult &a, const ComparedResult &b) {
            return *testDateOf(a.figures.exportStem) < *testDateOf(b.figures.exportStem);
        });
    return results;
}

// The mean and standard deviation are taken twice: within `figures` as text for the table, and
// from the record as numbers for the chart's band.
ComparedResult comparedResultOf(const ReadResult &read, const QString &sourceName, const QDateTime &modified)
{
    return ComparedResult{sourceName, modified, read.figures, read.record.mean, read.record.standardDeviation};
}

QString fileDateText(const QDateTime &modified)
{
    // An invalid time gives an empty text, so the table's cell stays blank.
    return modified.isValid() ? modified.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

bool differentSubjects(const std::vector<ComparedResult> &results)
{
    return subjectLinesOf(results).size() > 1;
}

QStringList shownNamesOf(const std::vector<ComparedResult> &results)
{
    QStringList names;
    for (const ComparedResult &result : results) {
        const QString &stem = result.figures.exportStem;
        // The count includes the result itself, so a stem is unique at 1; from 2 on, each of its
        // bearers gets its file name in brackets.
        const auto sameStem = std::count_if(results.begin(), results.end(), [&](const ComparedResult &other) {
            return other.figures.exportStem == stem;
        });
        names += sameStem > 1 ? QStringLiteral("%1 (%2)").arg(stem, result.source) : stem;
    }
    // Two files of one name in different folders: numbered in the comparison's order.
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Three equal names "a" become "a", "a [2]" and "a [3]": the first pass renames both later
        // ones, after which they no longer equal each other.
        int seen = 1;
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            if (names[j] == names[i])
                names[j] += QStringLiteral(" [%1]").arg(++seen);
        }
    }
    return names;
}

QString changesBasisText(const std::vector<ComparedResult> &results)
{
    if (results.empty())
        return {};
    // The same test as in inTestDateOrder, so the wording fits the order made there. Nothing is
    // sorted here: `results` must already be in that order for the front one to be the earliest.
    const bool dated = std::all_of(results.begin(), results.end(), [](const ComparedResult &result) {
        return testDateOf(result.figures.exportStem).has_value();
    });
    const ComparedResult &first = results.front();
    // All four texts go in with one arg call, so a "%1" within a file name stays as it is and is
    // not taken for a place to fill.
    return QStringLiteral("Изменения в скобках считаются от %1 результата: %2 (файл %3 от %4).")
        .arg(dated ? QStringLiteral("первого по дате обследования") : QStringLiteral("первого выбранного"),
             shownNamesOf(results).front(), first.source, fileDateText(first.modified));
}

QStringList subjectLinesOf(const std::vector<ComparedResult> &results)
{
    QStringList lines;
    // Keeps each distinct line once, in the order first met; lines must match exactly to count as
    // the same subject.
    for (const ComparedResult &result : results) {
        if (!lines.contains(result.figures.subjectLine))
            lines += result.figures.subjectLine;
    }
    return lines;
}

CompareContent compareContentOf(const std::vector<ComparedResult> &results)
{
    CompareContent content;
    content.titleLines = QStringList{QStringLiteral("Число решений за 30-ти секундные интервалы: сравнение %1 результатов")
                                         .arg(results.size())};
    // Each subject line in a row of its own: joined, those of different subjects would run past
    // the chart's edges.
    content.footLines = subjectLinesOf(results);
    content.bottomAxisTitle = IntervalAxisTitle;
    content.leftAxisTitle = LeftAxisTitle;
    const QStringList names = shownNamesOf(results);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ComparedResult &result = results[i];
        // `names` runs parallel to `results`, so one index serves both.
        ComparedSeries series{names[qsizetype(i)], {}, {}};
        for (int k = 0; k < IntervalCount; ++k) {
            series.solutions[std::size_t(k)] = double(result.figures.solutions[std::size_t(k)]);
            series.errors[std::size_t(k)] = double(result.figures.errors[std::size_t(k)]);
        }
        content.results.push_back(series);
    }
    // The band comes from the first result alone: a mean of 40 with a standard deviation of 3
    // gives 34 to 46. Without results it is left unset.
    if (!results.empty()) {
        const ComparedResult &first = results.front();
        content.band = CompareBand{first.mean - 2 * first.standardDeviation, first.mean + 2 * first.standardDeviation,
                                   QStringLiteral("среднее \u00B1 2 SD: %1").arg(first.figures.exportStem)};
    }
    return content;
}

QStringList compareTableHeader()
{
    // compareTableRows fills its cells in this order, so a column added or moved here must be
    // changed there too.
    return {QStringLiteral("Результат"), FigureTitle::TotalSolved,       FigureTitle::TotalErrors,
            FigureTitle::Mean,           FigureTitle::StandardDeviation, FigureTitle::LeastSolved,
            FigureTitle::MostSolved,     FigureTitle::Slope,             FileDateTitle};
}

std::vector<QStringList> compareTableRows(const std::vector<ComparedResult> &results, QChar decimal)
{
    std::vector<QStringList> rows;
    // Returns before front() is called, which an empty vector does not allow.
    if (results.empty())
        return rows;
    const ResultTotals first = totalsOf(results.front().figures);
    const QStringList names = shownNamesOf(results);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ResultFigures &figures = results[i].figures;
        const ResultTotals totals = totalsOf(figures);
        // Only the two totals show a change from the first result. The slope is worked out here
        // from the interval counts, while the mean and deviation are already text.
        rows.push_back({names[qsizetype(i)], withChange(totals.solved, first.solved, i == 0),
                        withChange(totals.errors, first.errors, i == 0), decimalText(figures.mean, decimal),
                        decimalText(figures.standardDeviation, decimal), QString::number(totals.least),
                        QString::number(totals.most), decimalText(slopeText(solutionsSlope(figures.solutions)), decimal),
                        fileDateText(results[i].modified)});
    }
    return rows;
}

QStringList compareHeadingLines(const std::vector<ComparedResult> &results)
{
    QStringList lines{QStringLiteral("Сравнение результатов по методике \"Счет по Крепелину\"")};
    // The notice stands between the title and the subject lines, and only when there are at least
    // two distinct ones.
    if (differentSubjects(results))
        lines += DifferentSubjectsNotice;
    return lines + subjectLinesOf(results);
}

ComparedFiles readComparedFiles(const QStringList &paths, char decimalSeparator)
{
    ComparedFiles files;
    files.paths = paths;
    for (const QString &path : paths) {
        auto read = readResult(path, decimalSeparator);
        // A file that cannot be read adds its message and the loop goes on, so failures and
        // results together number as many as `paths`.
        if (const auto *failure = std::get_if<QString>(&read))
            files.failures += *failure;
        else
            files.results.push_back(comparedResultOf(std::get<ReadResult>(read), terminalText(QFileInfo(path).fileName()),
                                                     QFileInfo(path).lastModified()));
    }
    // After this sort, and after any failure, a result's index no longer tells its place in
    // `paths`.
    files.results = inTestDateOrder(std::move(files.results));
    return files;
}
