// The same picture written by giflib's own encoder (GIF87a, one global table, one image), as the
// bytes the program's GIF writer must give.
#pragma once

#include "IndexedPicture.h"

#include <QByteArray>

#include <gif_lib.h>

#include <memory>
#include <vector>

// Empty where giflib fails.
inline QByteArray giflibEncoded(const IndexedPicture &picture)
{
    struct Closer {
        // Serves the early returns; on success the file is closed by hand, for its result.
        void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
    };
    struct MapFree {
        void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
    };
    const auto append = [](GifFileType *gif, const GifByteType *data, int length) {
        // giflib treats a write as failed unless the full length comes back.
        static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
        return length;
    };
    // Declared before gif so that it outlives it: closing on an early return may still append
    // here.
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, Closer> gif(EGifOpen(&bytes, append, &error));
    if (!gif)
        return {};
    // False selects GIF87a; this must precede the screen descriptor, which writes the version into
    // the header.
    EGifSetGifVersion(gif.get(), false);
    GifColorType colours[IndexedPicture::PaletteSize];
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i)
        colours[i] = {GifByteType(qRed(picture.palette[i])), GifByteType(qGreen(picture.palette[i])),
                      GifByteType(qBlue(picture.palette[i]))};
    const std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(IndexedPicture::PaletteSize, colours));
    // The null map in the image descriptor leaves the image to the global table.
    if (EGifPutScreenDesc(gif.get(), picture.width, picture.height, 8, 0, map.get()) != GIF_OK
        || EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr) != GIF_OK)
        return {};
    // EGifPutLine masks the line it is given in place.
    std::vector<GifPixelType> row(std::size_t(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        // Rows lie end to end: at width 640, row 2 starts at index 1280.
        const auto first = picture.indices.begin() + std::ptrdiff_t(y) * picture.width;
        std::copy(first, first + picture.width, row.begin());
        if (EGifPutLine(gif.get(), row.data(), picture.width) != GIF_OK)
            return {};
    }
    // Closing writes the trailer, so the bytes are complete only afterwards. release() keeps
    // Closer from closing the same file again.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        return {};
    return bytes;
}
