#include "CatalogueFilter.h"

#include "CatalogueModel.h"

namespace {

// Whether `text` holds `part`, both folded: each place of the part's first letter, found as
// QStringView finds a letter, is compared on. Qt's own search of a short text for a short part
// weighs every letter and takes several times as long, a hundred thousand rows at a keystroke.
bool holds(QStringView text, QStringView part)
{
    const QChar first = part.front();
    const qsizetype last = text.size() - part.size();
    for (qsizetype at = text.indexOf(first); at >= 0 && at <= last; at = text.indexOf(first, at + 1)) {
        if (text.sliced(at, part.size()) == part)
            return true;
    }
    return false;
}

} // namespace

CatalogueFilter::CatalogueFilter(CatalogueModel &catalogue, QObject *parent)
    : QSortFilterProxyModel(parent)
    , catalogue_(catalogue)
    , order_(catalogue)
{
    setSourceModel(&order_);
}

void CatalogueFilter::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    foldedText_ = text.toCaseFolded();
    // Each row looked at once, in the order the rows lie in memory rather than the order shown,
    // which leads all over it; then the rows shown found again whole, in the order underneath:
    // quicker than taking away or putting back each row at its own place, and it sorts nothing.
    found_.resize(std::size_t(catalogue_.rowCount()));
    for (int row = 0; row < catalogue_.rowCount(); ++row)
        found_[std::size_t(row)] = matches(catalogue_.row(row));
    invalidate();
    found_.clear();
}

int CatalogueFilter::catalogueRow(int shownRow) const
{
    return order_.catalogueRow(mapToSource(index(shownRow, 0)).row());
}

void CatalogueFilter::sort(int column, Qt::SortOrder order)
{
    order_.sort(column, order);
}

bool CatalogueFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const int row = order_.catalogueRow(sourceRow);
    if (std::size_t(row) < found_.size())
        return found_[std::size_t(row)];
    return matches(catalogue_.row(row));
}

bool CatalogueFilter::matches(const CatalogueRow &row) const
{
    if (text_.isEmpty())
        return true;
    // Folded, a text holds the folded text where it holds the text case aside. A text with the
    // mark that keeps the names apart is looked for in each name on its own.
    if (foldedText_.contains(NamesApart)) {
        return row.fileName().contains(text_, Qt::CaseInsensitive)
               || (row.figures
                   && (row.figures->subjectLine.contains(text_, Qt::CaseInsensitive)
                       || row.figures->exportStem.contains(text_, Qt::CaseInsensitive)));
    }
    return holds(row.foldedNames, foldedText_) || holds(row.foldedSubject, foldedText_);
}
