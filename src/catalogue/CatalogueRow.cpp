/*
 * Builds a catalogue row from one file: the stamp is taken first, then the file is read, and the
 * row's result time, search text and figure values are derived from the two. The values pass
 * through the summary table's cells, found by column title, so catalogue and summary give the same
 * numbers. A file that cannot be read still becomes a row, with its message and a time taken from
 * its stamp alone.
 */
#include "CatalogueRow.h"

#include "Comparison.h"
#include "LocalFileNames.h"


#include <chrono>
#include <filesystem>
#include <variant>

namespace {

// The summary's column of each title, found once.
qsizetype columnOf(const QString &title)
{
    static const QStringList names = summaryColumnNames();
    const qsizetype column = names.indexOf(title);
    // Titles must match the summary's headings exactly: figureCell uses the result as an index,
    // and this check is compiled into debug builds only.
    Q_ASSERT(column >= 0);
    return column;
}

// The row's file name and export stem, folded, apart by NamesApart: in a block of just their size,
// one per row of a hundred thousand.
QString foldedNamesOf(const CatalogueRow &row)
{
    // Without figures there is no export stem, so the file name stands alone, with no separator
    // after it.
    if (!row.figures)
        return row.fileName().toString().toCaseFolded();
    QString names;
    names.reserve(row.fileName().size() + 1 + row.figures->exportStem.size());
    names.append(row.fileName()).append(NamesApart).append(row.figures->exportStem);
    return std::move(names).toCaseFolded();
}

} // namespace

QString figureTitle(CatalogueFigure figure)
{
    switch (figure) {
    case CatalogueFigure::TotalSolved:
        return FigureTitle::TotalSolved;
    case CatalogueFigure::TotalErrors:
        return FigureTitle::TotalErrors;
    case CatalogueFigure::Mean:
        return FigureTitle::Mean;
    case CatalogueFigure::StandardDeviation:
        return FigureTitle::StandardDeviation;
    case CatalogueFigure::LeastSolved:
        return FigureTitle::LeastSolved;
    case CatalogueFigure::MostSolved:
        return FigureTitle::MostSolved;
    case CatalogueFigure::Range:
        return FigureTitle::Range;
    case CatalogueFigure::Slope:
        return FigureTitle::Slope;
    }
    return {};
}

FileStamp fileStampOf(const QString &path)
{
    // Through the name's own bytes, which a name copied from Windows keeps (localPath).
    std::error_code failed;
    const std::filesystem::path place = localPath(path);
    const auto size = std::filesystem::file_size(place, failed);
    // The error_code overloads report failure without throwing. Either failure returns the default
    // stamp whole, whose size -1 stays distinct from an empty file's 0.
    if (failed)
        return {};
    const auto changed = std::filesystem::last_write_time(place, failed);
    if (failed)
        return {};
    // The file clock's epoch depends on the platform; to_sys brings the time to the Unix epoch,
    // which resultTimeOf counts from.
    const auto sinceEpoch = std::chrono::file_clock::to_sys(changed).time_since_epoch();
    return FileStamp{std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count(), qint64(size)};
}

CatalogueRow catalogueRowOf(const QString &path, char decimalSeparator)
{
    CatalogueRow row;
    row.path = path;
    // Stamped before reading: if the file changes during the read, the row keeps the older stamp,
    // and a later comparison shows the difference.
    row.stamp = fileStampOf(path);
    auto read = readResult(path, decimalSeparator);
    if (const auto *failure = std::get_if<QString>(&read)) {
        row.failure = *failure;
        row.resultTime = resultTimeOf(row).toMSecsSinceEpoch();
        row.foldedNames = foldedNamesOf(row);
        return row;
    }
    // The figures must be in place before the calls below, which take the export stem and the
    // summary's cells from them.
    row.figures = std::get<ReadResult>(std::move(read)).figures;
    row.foldedNames = foldedNamesOf(row);
    const std::vector<SummaryCell> cells = summaryCells(summaryRowOf(row));
    for (int figure = 0; figure < CatalogueFigureCount; ++figure)
        row.values[std::size_t(figure)] = figureCell(cells, CatalogueFigure(figure)).number;
    row.resultTime = resultTimeOf(row).toMSecsSinceEpoch();
    return row;
}

SummaryRow summaryRowOf(const CatalogueRow &row)
{
    return SummaryRow{row.path, row.figures, row.failure, {}};
}

const SummaryCell &figureCell(const std::vector<SummaryCell> &cells, CatalogueFigure figure)
{
    static const std::array<qsizetype, CatalogueFigureCount> columns = [] {
        std::array<qsizetype, CatalogueFigureCount> found{};
        for (int figure = 0; figure < CatalogueFigureCount; ++figure)
            found[std::size_t(figure)] = columnOf(figureTitle(CatalogueFigure(figure)));
        return found;
    }();
    // The reference points into `cells`, which must be a full summary row and outlive its use.
    return cells[std::size_t(columns[std::size_t(figure)])];
}

QDateTime resultTimeOf(const CatalogueRow &row)
{
    const QDateTime changed = QDateTime::fromMSecsSinceEpoch(row.stamp.modified, Qt::UTC);
    if (row.figures) {
        // A stem dated 1 December in a file changed on 3 December at 14:05 UTC gives 1 December,
        // 14:05.
        if (const std::optional<QDate> tested = testDateOf(row.figures->exportStem))
            return QDateTime(*tested, changed.time(), Qt::UTC);
    }
    return changed;
}
