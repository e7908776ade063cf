// What the tests of the two "Save" commands share: reading back what a command wrote, and the
// picture a chart export must hold.
#pragma once

#include "PopularityPalette.h"

#include <gif_lib.h>

#include <QFile>
#include <QImage>
#include <QWidget>
#include <QtTest>

#include <memory>

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The first image of a GIF file as giflib decodes it, each pixel its palette entry's colour; a
// null image when giflib cannot read the file.
inline QImage decodedGif(const QString &path)
{
    struct Closer {
        void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
    };
    int error = 0;
    const std::unique_ptr<GifFileType, Closer> gif(DGifOpenFileName(QFile::encodeName(path).constData(), &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1 || !gif->SColorMap)
        return QImage();
    const SavedImage &image = gif->SavedImages[0];
    const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    QImage picture(image.ImageDesc.Width, image.ImageDesc.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const GifByteType index = image.RasterBits[y * picture.width() + x];
            if (index >= map->ColorCount)
                return QImage();
            const GifColorType &c = map->Colors[index];
            picture.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
        }
    }
    return picture;
}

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
