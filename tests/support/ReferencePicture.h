// A drawing compared with its reference picture, pixel for pixel. A drawing that differs, or has
// no reference of its size, is kept in the temporary folder for a look, and as the new reference
// when the look changes on purpose.
#pragma once

#include "WidgetPicture.h"

#include <QDir>

// Why `drawn` is not the picture at `referencePath`, naming where it was kept as `keptName`;
// empty when it is.
inline QString differenceFromReference(const QImage &drawn, const QString &referencePath, const QString &keptName)
{
    const QImage reference(referencePath);
    const QString keptAt = QDir::temp().filePath(keptName);
    if (reference.isNull() || drawn.size() != reference.size()) {
        drawn.save(keptAt);
        return QStringLiteral("no reference of the same size at %1; drawn: %2").arg(referencePath, keptAt);
    }
    if (const std::optional<QPoint> at = firstDifference(drawn, reference.convertToFormat(drawn.format()))) {
        drawn.save(keptAt);
        return QStringLiteral("differs first at (%1, %2); drawn: %3").arg(at->x()).arg(at->y()).arg(keptAt);
    }
    return {};
}
