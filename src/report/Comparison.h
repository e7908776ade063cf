// A comparison of two to seven results of one subject: the results in the order of their test
// dates where every export stem carries one, otherwise in the order chosen; the chart drawn of
// them and their table. The first result is what the others are measured against: its band is
// the one shaded, the changes of the totals are counted from it, and the saved files are named
// after it.
#pragma once

#include "CompareContent.h"
#include "ResultFigures.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ComparedResult {
    QString source;   // the file's name, without its folder, as terminalText shows it
    QDateTime modified;   // the file's date: when it last changed
    ResultFigures figures;
    double mean = 0;
    double standardDeviation = 0;
};

// The date a stem carries as YYYY-MM-DD (as in "P0412_2026-12-01"); none when it carries none.
std::optional<QDate> testDateOf(const QString &exportStem);

// The results in the order of their test dates, of equal dates in the order given, when every
// stem carries a date; otherwise in the order given.
std::vector<ComparedResult> inTestDateOrder(std::vector<ComparedResult> results);

// The result as the comparison holds it; `sourceName` is the file's name, `modified` its date.
ComparedResult comparedResultOf(const ReadResult &read, const QString &sourceName, const QDateTime &modified = {});

// A file's date as the tables show it: "01.12.2026 10:15", in local time; empty for none.
QString fileDateText(const QDateTime &modified);

// What a comparison of results of more than one subject line says before anything else.
inline const QString DifferentSubjectsNotice = QStringLiteral("Сравниваются результаты разных испытуемых");
// Whether the results have more than one subject line.
bool differentSubjects(const std::vector<ComparedResult> &results);

// The name each result goes by in the legend and the table: its export stem, and where another
// result has the same stem, its file's name after it (and a number, where that too is the same).
QStringList shownNamesOf(const std::vector<ComparedResult> &results);

// What the changes in brackets are measured against: the first result, by name and date.
QString changesBasisText(const std::vector<ComparedResult> &results);

// The subject lines of the results, each once, in the results' order.
QStringList subjectLinesOf(const std::vector<ComparedResult> &results);

// The chart: the solutions of every result, the first one's mean ± 2 SD as a band, the subject
// lines as its foot.
CompareContent compareContentOf(const std::vector<ComparedResult> &results);

// The table, a row of texts per result: its name (shownNamesOf), total solved, total errors (both
// with the change from the first result after the second), the mean and the standard deviation as
// written with `decimal`, the least and the most solved, the slope and the file's date.
QStringList compareTableHeader();
std::vector<QStringList> compareTableRows(const std::vector<ComparedResult> &results, QChar decimal);

// The heading over the comparison: what it is, DifferentSubjectsNotice where the subjects differ,
// and the subject lines.
QStringList compareHeadingLines(const std::vector<ComparedResult> &results);

// What chosen files give: the results that can be shown, in the comparison's order, and the
// message naming each file that cannot, with why.
struct ComparedFiles {
    QStringList paths;   // as chosen
    std::vector<ComparedResult> results;
    QStringList failures;
};

// Reads `paths` as the viewer's "Data" reads them, with `decimalSeparator`.
ComparedFiles readComparedFiles(const QStringList &paths, char decimalSeparator);
