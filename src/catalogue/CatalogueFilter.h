// What of a catalogue is shown and in which order: the rows whose subject line, export stem or
// file name holds the filter's text (case aside, Cyrillic included), sorted by any column. Sorted
// by the subject line, each subject's results stand together in the order of their time.
//
// The order is the catalogue's own, sorted underneath (CatalogueOrder); the filter takes the rows
// in the order they come and sorts nothing. A keystroke looks at each row once, in its folded
// texts, and never sorts the rows again: a hundred thousand rows keep the window answering as one
// types.
#pragma once

#include "CatalogueOrder.h"

#include <QSortFilterProxyModel>

#include <vector>

class CatalogueModel;
struct CatalogueRow;

class CatalogueFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CatalogueFilter(CatalogueModel &catalogue, QObject *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return text_; }

    // The catalogue's row of the row shown at `shownRow`.
    int catalogueRow(int shownRow) const;

    // Sorts the catalogue underneath; the rows shown follow its order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool matches(const CatalogueRow &row) const;

    CatalogueModel &catalogue_;
    CatalogueOrder order_;
    QString text_;
    QString foldedText_;
    std::vector<bool> found_;   // by catalogue row, while the text changes
};
