/*
 * Holds the catalogue's rows in the order they came and answers a view, either with texts to show
 * or with values to sort by. Beside the rows stand a path index, a count of rows per subject line
 * and one shared copy of each subject line, which must stay in step with the rows. Rows come in
 * batches; each is looked up by path and then replaces its old row in place or is appended.
 * Existing row numbers shift only on removal, which is why the path index is rebuilt there.
 */
#include "CatalogueModel.h"

#include "Comparison.h"
#include "LocalFileNames.h"
#include "ResultFigures.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

const QString SubjectResultsTitle = QStringLiteral("Результатов испытуемого");

QString columnTitle(CatalogueColumn column)
{
    if (const std::optional<CatalogueFigure> figure = figureOf(column))
        return figureTitle(*figure);
    switch (column) {
    case CatalogueColumn::SubjectLine:
        return FigureTitle::SubjectLine;
    case CatalogueColumn::ExportStem:
        return FigureTitle::ExportStem;
    case CatalogueColumn::File:
        return FigureTitle::SourceFile;
    case CatalogueColumn::Date:
        return FileDateTitle;
    case CatalogueColumn::SubjectResults:
        return SubjectResultsTitle;
    case CatalogueColumn::Status:
        return SummaryStatusTitle;
    default:
        return {};
    }
}

QDateTime changedAt(const CatalogueRow &row)
{
    return QDateTime::fromMSecsSinceEpoch(row.stamp.modified, Qt::UTC).toLocalTime();
}

} // namespace

// Relies on the figure columns standing together from TotalSolved on, in the order of
// CatalogueFigure: Mean is column 6, so its index is 6 - 4 = 2, while Date, column 3, gives -1 and
// so no figure.
std::optional<CatalogueFigure> figureOf(CatalogueColumn column)
{
    const int first = int(CatalogueColumn::TotalSolved);
    const int index = int(column) - first;
    if (index < 0 || index >= CatalogueFigureCount)
        return std::nullopt;
    return CatalogueFigure(index);
}

CatalogueModel::CatalogueModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void CatalogueModel::setFolder(const QString &folder)
{
    // The File column sorts by the full path, so a new folder changes the names shown but not
    // their order.
    folder_ = folder;
    if (!rows_.empty())
        emit dataChanged(index(0, int(CatalogueColumn::File)), index(rowCount() - 1, int(CatalogueColumn::File)));
}

void CatalogueModel::setDecimal(QChar decimal)
{
    // The cached cells stay valid, as figureText puts the mark in each time a text is asked for.
    decimal_ = decimal;
}

// Must run before the row is stored: CatalogueOrder compares the subject lines' data pointers
// first, and equal pointers spare it comparing the texts. Entries outlive their rows and go only
// with clear().
void CatalogueModel::shareSubject(CatalogueRow &row)
{
    if (!row.figures)
        return;
    const auto known = subjectLines_.constFind(row.figures->subjectLine);
    if (known == subjectLines_.cend()) {
        row.foldedSubject = row.figures->subjectLine.toCaseFolded();
        subjectLines_.insert(row.figures->subjectLine, row.foldedSubject);
    } else {
        row.figures->subjectLine = known.key();
        row.foldedSubject = known.value();
    }
}

void CatalogueModel::countSubject(const CatalogueRow &row, int change)
{
    if (!row.figures)
        return;
    int &count = subjectCounts_[row.figures->subjectLine];
    count += change;
    // A subject without rows leaves no entry behind; `count` refers into the hash and must not be
    // used after this.
    if (count == 0)
        subjectCounts_.remove(row.figures->subjectLine);
}

void CatalogueModel::addRows(std::vector<CatalogueRow> rows)
{
    std::vector<CatalogueRow> added;
    // The rows replaced, told as one range: each change told alone would have the order above
    // place the rows again once per row.
    int firstReplaced = std::numeric_limits<int>::max();
    int lastReplaced = -1;
    for (CatalogueRow &row : rows) {
        shareSubject(row);
        const int known = rowOf(row.path);
        if (known < 0) {
            // The rows shown are drawn again as rows come in; only a row replaced changes the
            // counts of rows that stay as they were.
            countSubject(row, +1);
            added.push_back(std::move(row));
            continue;
        }
        // The old row is counted out before it is overwritten, while its subject line can still be
        // read; the new one may have another subject.
        countSubject(rows_[std::size_t(known)], -1);
        countSubject(row, +1);
        rows_[std::size_t(known)] = std::move(row);
        if (cellsRow_ == known)
            cellsRow_ = -1;
        firstReplaced = std::min(firstReplaced, known);
        lastReplaced = std::max(lastReplaced, known);
    }
    if (lastReplaced >= 0)
        emit dataChanged(index(firstReplaced, 0), index(lastReplaced, CatalogueColumnCount - 1));
    if (!added.empty()) {
        const int first = rowCount();
        // The last row number is inclusive: 3 rows added to 10 are told as 10 to 12.
        beginInsertRows({}, first, first + int(added.size()) - 1);
        for (CatalogueRow &row : added) {
            // The path is read before the row is moved from, and the size before the push is the
            // number the row will get.
            indexByPath_.insert(row.path, int(rows_.size()));
            rows_.push_back(std::move(row));
        }
        endInsertRows();
    }
    // A replaced row may have left one subject for another, which changes the count shown in rows
    // anywhere in the table, so the whole column is told.
    if (lastReplaced >= 0) {
        const int column = int(CatalogueColumn::SubjectResults);
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}

void CatalogueModel::removeFiles(const QStringList &paths)
{
    std::vector<int> gone;
    for (const QString &path : paths) {
        const int at = rowOf(path);
        if (at >= 0)
            gone.push_back(at);
    }
    if (gone.empty())
        return;
    std::sort(gone.begin(), gone.end(), std::greater<>());
    // A path given twice would otherwise break up its run and take away a second row that had
    // moved into the same place.
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    // From the last row up, a run of neighbours at a time.
    for (std::size_t run = 0; run < gone.size();) {
        std::size_t end = run + 1;
        while (end < gone.size() && gone[end] == gone[end - 1] - 1)
            ++end;
        const int first = gone[end - 1];
        const int last = gone[run];
        beginRemoveRows({}, first, last);
        for (int at = first; at <= last; ++at)
            countSubject(rows_[std::size_t(at)], -1);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        run = end;
    }
    indexByPath_.clear();
    for (std::size_t at = 0; at < rows_.size(); ++at)
        indexByPath_.insert(rows_[at].path, int(at));
    cellsRow_ = -1;
    if (!rows_.empty()) {
        const int column = int(CatalogueColumn::SubjectResults);
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}

void CatalogueModel::clear()
{
    beginResetModel();
    rows_.clear();
    indexByPath_.clear();
    subjectCounts_.clear();
    subjectLines_.clear();
    cellsRow_ = -1;
    endResetModel();
}

int CatalogueModel::subjectResults(int index) const
{
    const CatalogueRow &shown = row(index);
    return shown.figures ? subjectCounts_.value(shown.figures->subjectLine) : 0;
}

int CatalogueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int CatalogueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : CatalogueColumnCount;
}

QString CatalogueModel::fileText(const CatalogueRow &row) const
{
    return shownFileName(folder_.isEmpty() ? row.path : QDir(folder_).relativeFilePath(row.path));
}

QString CatalogueModel::figureText(int index, CatalogueFigure figure) const
{
    // Holds the cells of a single row, so a view drawing row by row builds them once per row.
    // Whatever puts another row at this number must set cellsRow_ to -1; appending rows does not.
    if (cellsRow_ != index) {
        cells_ = summaryCells(summaryRowOf(row(index)));
        cellsRow_ = index;
    }
    return QString(figureCell(cells_, figure).text).replace(u'.', decimal_);
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CatalogueRow &shown = row(index.row());
    const auto column = CatalogueColumn(index.column());
    const std::optional<CatalogueFigure> figure = figureOf(column);
    if (role == Qt::TextAlignmentRole) {
        const bool number = figure || column == CatalogueColumn::SubjectResults;
        return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role == Qt::ToolTipRole && column == CatalogueColumn::File)
        return shownPath(shown.path);
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    const bool sorting = role == SortRole;
    if (figure) {
        // An invalid value for sorting tells a missing number apart from a zero; shown, it is an
        // empty text.
        if (!shown.figures)
            return sorting ? QVariant() : QVariant(QString());
        return sorting ? QVariant(shown.value(*figure)) : QVariant(figureText(index.row(), *figure));
    }
    switch (column) {
    case CatalogueColumn::SubjectLine:
        return shown.figures ? shown.figures->subjectLine : QString();
    case CatalogueColumn::ExportStem:
        return shown.figures ? shown.figures->exportStem : QString();
    case CatalogueColumn::File:
        return sorting ? shown.path : fileText(shown);
    case CatalogueColumn::Date:
        if (sorting)
            return changedAt(shown);
        return fileDateText(changedAt(shown));
    case CatalogueColumn::SubjectResults: {
        const int count = subjectResults(index.row());
        if (!shown.figures)
            return sorting ? QVariant() : QVariant(QString());
        return sorting ? QVariant(double(count)) : QVariant(QString::number(count));
    }
    case CatalogueColumn::Status:
        return shown.failure;
    default:
        return {};
    }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles are left to Qt, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= CatalogueColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return columnTitle(CatalogueColumn(section));
}
