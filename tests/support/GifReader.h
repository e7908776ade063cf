// Reads GIF bytes held in memory with giflib's decoder, to check what the writer produced.
#pragma once

#include <QByteArray>
#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

struct GifDecoderCloser {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};
using GifDecoder = std::unique_ptr<GifFileType, GifDecoderCloser>;

// The bytes being decoded and how far the decoder has read; must outlive the decoder.
struct GifMemorySource {
    const QByteArray *bytes;
    qsizetype at = 0;
};

inline int readGifFromMemory(GifFileType *gif, GifByteType *into, int wanted)
{
    auto *source = static_cast<GifMemorySource *>(gif->UserData);
    const int given = int(std::min<qsizetype>(wanted, source->bytes->size() - source->at));
    std::memcpy(into, source->bytes->constData() + source->at, std::size_t(given));
    source->at += given;
    return given;
}

inline GifDecoder openGifFromMemory(GifMemorySource &source, int *error)
{
    return GifDecoder(DGifOpen(&source, readGifFromMemory, error));
}

// The first image of GIF bytes as giflib decodes it, each pixel its palette entry's colour; a
// null image when giflib cannot read them.
inline QImage decodedGif(const QByteArray &bytes)
{
    GifMemorySource source{&bytes};
    int error = 0;
    const GifDecoder gif = openGifFromMemory(source, &error);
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
