#include "GifWriter.h"

#include <gif_lib.h>

#include <memory>

namespace {

// Closing an encoder that is abandoned after an error; the result no longer matters then.
struct GifEncoderCloser {
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};
using GifEncoder = std::unique_ptr<GifFileType, GifEncoderCloser>;

struct ColourMapFree {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

int appendToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

GifError failure(const char *step, int code)
{
    const char *text = GifErrorString(code);
    return GifError{QString::fromLatin1(step), code, text ? QString::fromLatin1(text) : QString()};
}

} // namespace

std::variant<QByteArray, GifError> encodeGif(const IndexedPicture &picture)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF
        || picture.indices.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return failure("size check", E_GIF_ERR_DATA_TOO_BIG);

    QByteArray bytes;
    int error = 0;
    GifEncoder gif(EGifOpen(&bytes, appendToBuffer, &error));
    if (!gif)
        return failure("EGifOpen", error);
    EGifSetGifVersion(gif.get(), false);

    GifColorType colours[IndexedPicture::PaletteSize];
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i)
        colours[i] = {GifByteType(qRed(picture.palette[i])), GifByteType(qGreen(picture.palette[i])),
                      GifByteType(qBlue(picture.palette[i]))};
    // The encoder keeps a copy of the map; ours goes at the end of the scope.
    const std::unique_ptr<ColorMapObject, ColourMapFree> map(GifMakeMapObject(IndexedPicture::PaletteSize, colours));
    if (!map)
        return failure("GifMakeMapObject", E_GIF_ERR_NOT_ENOUGH_MEM);

    // Colour resolution 8 bits per primary, background entry 0.
    if (EGifPutScreenDesc(gif.get(), picture.width, picture.height, 8, 0, map.get()) != GIF_OK)
        return failure("EGifPutScreenDesc", gif->Error);
    if (EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr) != GIF_OK)
        return failure("EGifPutImageDesc", gif->Error);

    // EGifPutLine masks the line it is given in place, so it gets a copy of each row.
    std::vector<GifPixelType> row(std::size_t(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        const auto first = picture.indices.begin() + std::ptrdiff_t(y) * picture.width;
        std::copy(first, first + picture.width, row.begin());
        if (EGifPutLine(gif.get(), row.data(), picture.width) != GIF_OK)
            return failure("EGifPutLine", gif->Error);
    }

    // Writes the rest of the code stream and the trailer, and frees the encoder whatever happens.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        return failure("EGifCloseFile", error);
    return bytes;
}
