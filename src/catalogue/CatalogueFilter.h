// What of a catalogue is shown and in which order: the rows whose subject line, export stem or
// file name holds the filter's text (case aside, Cyrillic included), sorted by any column. Sorted
// by the subject line, each subject's results stand together in the order of their time.
#pragma once

#include <QSortFilterProxyModel>

class CatalogueModel;

class CatalogueFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CatalogueFilter(CatalogueModel &catalogue, QObject *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return text_; }

    // The catalogue's row of the row shown at `shownRow`.
    int catalogueRow(int shownRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    CatalogueModel &catalogue_;
    QString text_;
};
