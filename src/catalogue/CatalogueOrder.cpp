#include "CatalogueOrder.h"

#include "CatalogueModel.h"

#include <algorithm>
#include <numeric>

namespace {

// Texts in the order of their letters, case aside: the same whatever the user's locale and its
// collation library, and quick enough for a hundred thousand rows.
int textOrder(const QString &a, const QString &b)
{
    if (const int order = QString::compare(a, b, Qt::CaseInsensitive))
        return order;
    return QString::compare(a, b);
}

template<typename Value>
int valueOrder(const Value &a, const Value &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// How catalogue row `left` stands to `right` by `column`: below zero where it comes first.
int columnOrder(const CatalogueModel &catalogue, CatalogueColumn column, int left, int right)
{
    const CatalogueRow &a = catalogue.row(left);
    const CatalogueRow &b = catalogue.row(right);
    const std::optional<CatalogueFigure> figure = figureOf(column);
    int order = 0;
    if ((figure || column == CatalogueColumn::SubjectLine || column == CatalogueColumn::SubjectResults)
        && bool(a.figures) != bool(b.figures)) {
        // A file that cannot be shown has no number and no subject: after every other.
        order = a.figures ? -1 : 1;
    } else if (figure) {
        if (a.figures)
            order = valueOrder(a.value(*figure), b.value(*figure));
    } else {
        switch (column) {
        case CatalogueColumn::SubjectLine:
            // A subject's results together, in the order they were taken. The model keeps one
            // copy of each subject line: one subject's rows are told equal at once.
            if (a.figures && a.figures->subjectLine.constData() != b.figures->subjectLine.constData())
                order = textOrder(a.figures->subjectLine, b.figures->subjectLine);
            if (order == 0)
                order = valueOrder(a.resultTime, b.resultTime);
            break;
        case CatalogueColumn::ExportStem:
            order = textOrder(a.figures ? a.figures->exportStem : QString(), b.figures ? b.figures->exportStem : QString());
            break;
        case CatalogueColumn::File:
            order = textOrder(a.path, b.path);
            break;
        case CatalogueColumn::Date:
            order = valueOrder(a.stamp.modified, b.stamp.modified);
            break;
        case CatalogueColumn::SubjectResults:
            if (a.figures)
                order = valueOrder(catalogue.subjectResults(left), catalogue.subjectResults(right));
            break;
        case CatalogueColumn::Status:
            order = textOrder(a.failure, b.failure);
            break;
        default:
            break;
        }
    }
    return order;
}

} // namespace

CatalogueOrder::CatalogueOrder(CatalogueModel &catalogue, QObject *parent)
    : QAbstractProxyModel(parent)
    , catalogue_(catalogue)
{
    QAbstractProxyModel::setSourceModel(&catalogue);
    connect(&catalogue, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { place(first, last); });
    connect(&catalogue, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { takeAway(first, last); });
    connect(&catalogue, &QAbstractItemModel::dataChanged, this, &CatalogueOrder::placeChanged);
    connect(&catalogue, &QAbstractItemModel::modelAboutToBeReset, this, &CatalogueOrder::beginResetModel);
    connect(&catalogue, &QAbstractItemModel::modelReset, this, [this] {
        order_.clear();
        place_.clear();
        place(0, catalogue_.rowCount() - 1);
        endResetModel();
    });
    place(0, catalogue.rowCount() - 1);
}

bool CatalogueOrder::before(int a, int b) const
{
    if (column_ >= 0) {
        const int order = columnOrder(catalogue_, CatalogueColumn(column_), a, b);
        if (order != 0)
            return sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    // Equal values keep one order while the catalogue is open: the order the rows were read in.
    return sortOrder_ == Qt::AscendingOrder || column_ < 0 ? a < b : a > b;
}

template<typename Change, typename Renumber>
void CatalogueOrder::changeOrder(Change change, Renumber renumbered)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList kept = persistentIndexList();
    std::vector<int> keptRows;
    keptRows.reserve(std::size_t(kept.size()));
    for (const QModelIndex &index : kept)
        keptRows.push_back(renumbered(catalogueRow(index.row())));
    change();
    place_.assign(order_.size(), -1);
    for (std::size_t at = 0; at < order_.size(); ++at)
        place_[std::size_t(order_[at])] = int(at);
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const int row = keptRows[std::size_t(i)];
        moved += row < 0 ? QModelIndex() : index(place_[std::size_t(row)], kept[i].column());
    }
    changePersistentIndexList(kept, moved);
    emit layoutChanged();
}

void CatalogueOrder::merge(std::vector<int> rows)
{
    const auto comes = [this](int a, int b) { return before(a, b); };
    std::sort(rows.begin(), rows.end(), comes);
    // Each row's place found by halving, the rows between copied as they stand: the rows in the
    // order, which lie all over the memory, are not all compared again for a batch.
    std::vector<int> merged;
    merged.reserve(order_.size() + rows.size());
    auto from = order_.cbegin();
    for (const int row : rows) {
        const auto at = std::upper_bound(from, order_.cend(), row, comes);
        merged.insert(merged.end(), from, at);
        merged.push_back(row);
        from = at;
    }
    merged.insert(merged.end(), from, order_.cend());
    order_ = std::move(merged);
}

void CatalogueOrder::sort(int column, Qt::SortOrder order)
{
    changeOrder(
        [&] {
            column_ = column;
            sortOrder_ = order;
            std::sort(order_.begin(), order_.end(), [this](int a, int b) { return before(a, b); });
        },
        [](int row) { return row; });
}

void CatalogueOrder::place(int first, int last)
{
    if (last < first)
        return;
    const int count = last - first + 1;
    changeOrder(
        [&] {
            // Rows after those inserted move down by as many.
            for (int &row : order_) {
                if (row >= first)
                    row += count;
            }
            std::vector<int> rows(static_cast<std::size_t>(count));
            std::iota(rows.begin(), rows.end(), first);
            merge(std::move(rows));
        },
        [&](int row) { return row >= first ? row + count : row; });
}

void CatalogueOrder::takeAway(int first, int last)
{
    const int count = last - first + 1;
    const auto renumbered = [&](int row) { return row < first ? row : (row <= last ? -1 : row - count); };
    changeOrder(
        [&] {
            std::erase_if(order_, [&](int row) { return row >= first && row <= last; });
            for (int &row : order_)
                row = renumbered(row);
        },
        renumbered);
}

void CatalogueOrder::placeChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const int first = topLeft.row();
    const int last = bottomRight.row();
    if (column_ >= topLeft.column() && column_ <= bottomRight.column()) {
        // The rows changed are taken out and placed again.
        changeOrder(
            [&] {
                std::erase_if(order_, [&](int row) { return row >= first && row <= last; });
                std::vector<int> rows(static_cast<std::size_t>(last - first + 1));
                std::iota(rows.begin(), rows.end(), first);
                merge(std::move(rows));
            },
            [](int row) { return row; });
    }
    if (first == last) {
        const int at = place_[std::size_t(first)];
        emit QAbstractItemModel::dataChanged(index(at, topLeft.column()), index(at, bottomRight.column()));
    } else if (!order_.empty()) {
        emit QAbstractItemModel::dataChanged(index(0, topLeft.column()), index(rowCount() - 1, bottomRight.column()));
    }
}

QModelIndex CatalogueOrder::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex CatalogueOrder::parent(const QModelIndex &) const
{
    return {};
}

int CatalogueOrder::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(order_.size());
}

int CatalogueOrder::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : catalogue_.columnCount();
}

QModelIndex CatalogueOrder::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid())
        return {};
    return catalogue_.index(catalogueRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex CatalogueOrder::mapFromSource(const QModelIndex &sourceIndex) const
{
    // A row just inserted has no place until it is merged in.
    if (!sourceIndex.isValid() || std::size_t(sourceIndex.row()) >= place_.size())
        return {};
    return index(place_[std::size_t(sourceIndex.row())], sourceIndex.column());
}
