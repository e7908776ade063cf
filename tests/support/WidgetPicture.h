// A widget's own drawing as a picture, and where two pictures differ.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

// The widget drawn on its own into a picture of its size.
inline QImage drawingOf(QWidget &widget)
{
    QImage picture(widget.size(), QImage::Format_RGB32);
    widget.render(&picture);
    return picture;
}

// Where two pictures of one size differ first, or nothing when they are the same.
inline std::optional<QPoint> firstDifference(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// Where two pictures differ first, for a failure message; empty when they are the same.
inline QString whereDiffers(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1 x %2 against %3 x %4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    const std::optional<QPoint> at = firstDifference(a, b);
    return at ? QStringLiteral("differs at %1, %2").arg(at->x()).arg(at->y()) : QString();
}
