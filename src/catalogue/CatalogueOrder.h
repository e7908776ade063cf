// A catalogue in the order of one of its columns: numbers as numbers, dates as dates, texts as
// texts case aside; a row without a value (a file that cannot be shown) after every other. By the
// subject line, each subject's results stand together in the order of their time.
//
// Rows that come in are sorted among themselves and merged into the order in one pass, and the
// views are told of them as one change of the order: a hundred thousand rows shown, a batch read
// costs the window one pass over them, not one for each place a row lands at. Each comparison
// reads the rows' own fields, never a text or a date made for it. The view's current row and
// selection stay on their files through every change.
#pragma once

#include <QAbstractProxyModel>

#include <vector>

class CatalogueModel;

class CatalogueOrder : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit CatalogueOrder(CatalogueModel &catalogue, QObject *parent = nullptr);

    // The catalogue's row at `sortedRow`.
    int catalogueRow(int sortedRow) const { return order_[std::size_t(sortedRow)]; }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    // Whether catalogue row `a` comes before `b` in the order chosen.
    bool before(int a, int b) const;
    // Sorts `rows` (of the catalogue, none of them in the order) and merges them into it.
    void merge(std::vector<int> rows);
    // Changes the order by `change`, as one change of the layout; `renumbered` gives a catalogue
    // row's number after the change (-1 for a row gone).
    template<typename Change, typename Renumber>
    void changeOrder(Change change, Renumber renumbered);

    // The catalogue's rows `first` to `last`: inserted, put in their places; removed, taken away;
    // changed, placed again where the column sorted by changed.
    void place(int first, int last);
    void takeAway(int first, int last);
    void placeChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    CatalogueModel &catalogue_;
    int column_ = -1;   // the catalogue's order while none is chosen
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<int> order_;   // the catalogue's rows in order
    std::vector<int> place_;   // each catalogue row's place in order_
};
