#include "CatalogueFilter.h"

#include "CatalogueModel.h"

namespace {

// A row of numbers without a value (a file that cannot be shown) goes after every number, and so
// does one without a date or a text after every other.
int compareMissing(const QVariant &a, const QVariant &b)
{
    return int(!a.isValid()) - int(!b.isValid());
}

// Texts in the order of their letters, case aside: the same whatever the user's locale and its
// collation library, and quick enough for a hundred thousand rows.
int textOrder(const QString &a, const QString &b)
{
    if (const int order = QString::compare(a, b, Qt::CaseInsensitive))
        return order;
    return QString::compare(a, b);
}

} // namespace

CatalogueFilter::CatalogueFilter(CatalogueModel &catalogue, QObject *parent)
    : QSortFilterProxyModel(parent)
    , catalogue_(catalogue)
{
    setSourceModel(&catalogue);
    setSortRole(CatalogueModel::SortRole);
    setDynamicSortFilter(true);
}

void CatalogueFilter::setText(const QString &text)
{
    if (text == text_)
        return;
    // A longer text only takes rows away, which the proxy does in place; any other change may
    // bring many rows back, which it would put in their places one at a time: sorting the rows
    // again whole is quicker then.
    const bool narrower = text.contains(text_, Qt::CaseInsensitive);
    text_ = text;
    if (narrower)
        invalidateFilter();
    else
        invalidate();
}

int CatalogueFilter::catalogueRow(int shownRow) const
{
    return mapToSource(index(shownRow, 0)).row();
}

bool CatalogueFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (text_.isEmpty())
        return true;
    const CatalogueRow &row = catalogue_.row(sourceRow);
    if (row.fileName().contains(text_, Qt::CaseInsensitive))
        return true;
    return row.figures
           && (row.figures->subjectLine.contains(text_, Qt::CaseInsensitive)
               || row.figures->exportStem.contains(text_, Qt::CaseInsensitive));
}

bool CatalogueFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto column = CatalogueColumn(left.column());
    const CatalogueRow &a = catalogue_.row(left.row());
    const CatalogueRow &b = catalogue_.row(right.row());
    if (column == CatalogueColumn::SubjectLine) {
        // A subject's results together, in the order they were taken.
        if (!a.figures || !b.figures) {
            if (bool(a.figures) != bool(b.figures))
                return bool(a.figures);
        } else if (a.figures->subjectLine.constData() == b.figures->subjectLine.constData()) {
            // One subject: the model keeps one copy of each subject line.
        } else if (const int order = textOrder(a.figures->subjectLine, b.figures->subjectLine)) {
            return order < 0;
        }
        if (a.resultTime != b.resultTime)
            return a.resultTime < b.resultTime;
        return left.row() < right.row();
    }
    const QVariant valueA = left.data(sortRole());
    const QVariant valueB = right.data(sortRole());
    if (const int missing = compareMissing(valueA, valueB))
        return missing < 0;
    if (!valueA.isValid())
        return left.row() < right.row();
    switch (valueA.typeId()) {
    case QMetaType::Double:
        if (valueA.toDouble() != valueB.toDouble())
            return valueA.toDouble() < valueB.toDouble();
        break;
    case QMetaType::QDateTime:
        if (valueA.toDateTime() != valueB.toDateTime())
            return valueA.toDateTime() < valueB.toDateTime();
        break;
    default:
        if (const int order = textOrder(valueA.toString(), valueB.toString()))
            return order < 0;
        break;
    }
    // Equal values keep one order while the catalogue is open: the order the rows were read in.
    return left.row() < right.row();
}
