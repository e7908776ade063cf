/*
 * Picks the accessible interface that fits a chart's class and registers that choice with Qt.
 */
#include "ChartAccessibleFactory.h"

#include "ChartAccessible.h"
#include "CompareAccessible.h"
#include "CompareChart.h"
#include "ResultChart.h"

#include <QAccessible>

namespace {

QAccessibleInterface *chartAccessibleFor(const QString &, QObject *object)
{
    if (auto *chart = qobject_cast<ResultChart *>(object))
        return new ChartAccessible(chart);
    if (auto *chart = qobject_cast<CompareChart *>(object))
        return compareChartAccessible(chart);
    // Null tells Qt that this factory does not serve the object, so others can.
    return nullptr;
}

} // namespace

void installChartAccessibleFactory()
{
    // A static local is initialised once, which keeps later calls from installing again.
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}
