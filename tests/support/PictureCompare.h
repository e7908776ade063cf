// Pictures compared as a saved chart must match them: what a GIF of a picture decodes to, besides
// a widget's own drawing and where two pictures differ.
#pragma once

#include "PopularityPalette.h"
#include "WidgetPicture.h"

#include <QImage>

// The picture with each pixel in the colour of its popularity palette entry: what a GIF of it
// decodes to.
inline QImage throughPalette(const QImage &picture)
{
    const IndexedPicture indexed = indexByPopularity(picture);
    QImage out(indexed.width, indexed.height, QImage::Format_RGB32);
    for (int y = 0; y < indexed.height; ++y)
        for (int x = 0; x < indexed.width; ++x)
            out.setPixel(x, y, indexed.palette[indexed.index(x, y)]);
    return out;
}
