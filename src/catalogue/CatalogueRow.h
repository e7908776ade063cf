// One result file of a catalogue: where it lies, when it last changed, and either its figures,
// read as the viewer's "Data" reads the file and made by the summary table's own cells, or the
// viewer's message why the file cannot be shown.
#pragma once

#include "ResultFigures.h"
#include "SummaryTable.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// The summary's figures a catalogue shows, sorts by and ranks: each is one column of the summary.
enum class CatalogueFigure { TotalSolved, TotalErrors, Mean, StandardDeviation, LeastSolved, MostSolved, Range, Slope };
inline constexpr int CatalogueFigureCount = 8;

// The summary's column heading of `figure`.
QString figureTitle(CatalogueFigure figure);

// When a file last changed and how large it was: a file whose stamp stays is not read again.
struct FileStamp {
    qint64 modified = 0;   // milliseconds since the epoch, UTC
    qint64 size = -1;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at `path` as it is now; size -1 where there is none.
FileStamp fileStampOf(const QString &path);

struct CatalogueRow {
    QString path;                          // the file as found
    FileStamp stamp;
    std::optional<ResultFigures> figures;  // none for a file that cannot be shown
    QString failure;                       // the viewer's message for such a file
    // The figures' values as the summary's cells give them; zero without figures.
    std::array<double, CatalogueFigureCount> values{};
    // resultTimeOf the row, in milliseconds since the epoch: a subject's results are put in its
    // order at every sort.
    qint64 resultTime = 0;
    // What the filter looks in, case folded once for a hundred thousand rows to be searched as
    // one types: the file name and the export stem, apart by NamesApart, and the subject line,
    // whose one copy the catalogue's rows of a subject share (CatalogueModel gives it).
    QString foldedNames;
    QString foldedSubject;

    double value(CatalogueFigure figure) const { return values[std::size_t(figure)]; }
    QStringView fileName() const { return QStringView(path).sliced(path.lastIndexOf(u'/') + 1); }
};

// What keeps the file name and the export stem apart in foldedNames: no name holds it.
inline constexpr QChar NamesApart = u'\0';

// Reads the file at `path` as "Data" would, with `decimalSeparator`.
CatalogueRow catalogueRowOf(const QString &path, char decimalSeparator);

// The row as the summary table has it: the file, its figures, and the viewer's message as status.
SummaryRow summaryRowOf(const CatalogueRow &row);

// The summary's cell of `figure` among `cells` (summaryCells of a row).
const SummaryCell &figureCell(const std::vector<SummaryCell> &cells, CatalogueFigure figure);

// When the result was taken, for putting a subject's results in order: the test date its stem
// carries (as "P0412_2026-12-01"), at the time of day the file changed; the file's own date
// where the stem carries none.
QDateTime resultTimeOf(const CatalogueRow &row);
