// Fuzzes the popularity palette and the GIF writer with small pictures made from the input.
// Input: byte 0 the width (0 to 48), byte 1 the height (0 to 48), byte 2 the picture's form
// (bit 0: noise that gives nearly every pixel a colour of its own; bit 1: a 24-bit rather than a
// 32-bit picture), then the pixels' red, green and blue bytes, repeated when they run out.
// The palette and indices must equal the palette rules worked out plainly here, and the GIF,
// read back with giflib from memory, must hold exactly that palette and those indices in the
// file layout the viewer writes, byte for byte as giflib's own encoder writes it.
#include "FuzzCheck.h"
#include "GifReader.h"
#include "GiflibEncoder.h"
#include "GifWriter.h"
#include "PopularityPalette.h"

#include <gif_lib.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace {

// Just enough pixels for more colours than are counted at full precision.
constexpr int MaxSide = 48;
constexpr std::size_t MostColoursAtFullPrecision = 2049;

QImage pictureFrom(const std::uint8_t *data, std::size_t size)
{
    const int width = data[0] % (MaxSide + 1);
    const int height = data[1] % (MaxSide + 1);
    const bool noise = data[2] & 1;
    const auto format = data[2] & 2 ? QImage::Format_RGB888 : QImage::Format_RGB32;
    const std::uint8_t *bytes = data + 3;
    const std::size_t count = size - 3;

    QImage picture(width, height, format);
    std::uint32_t mix = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y * width + x) * 3;
            std::uint32_t rgb = count == 0 ? 0
                                           : std::uint32_t(bytes[at % count]) << 16 | std::uint32_t(bytes[(at + 1) % count]) << 8
                                                 | bytes[(at + 2) % count];
            if (noise) {
                mix = mix * 1664525u + 1013904223u;
                rgb ^= mix >> 8;
            }
            picture.setPixel(x, y, 0xFF000000u | (rgb & 0xFFFFFFu));
        }
    }
    return picture;
}

// The palette rules as they are stated, with ordered maps and no care for speed.
struct PlainPalette {
    std::array<QRgb, IndexedPicture::PaletteSize> palette;
    std::vector<std::uint8_t> indices;
};

PlainPalette palettePlainly(const QImage &picture)
{
    std::array<std::uint32_t, 3> keep{0xFF, 0xFF, 0xFF};   // red, green, blue
    const auto cut = [&](QRgb c) { return qRgb(qRed(c) & keep[0], qGreen(c) & keep[1], qBlue(c) & keep[2]); };
    const std::array<int, 3> turns{2, 0, 1};   // blue, red, green
    for (int turn = 0;; ++turn) {
        std::vector<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.push_back(cut(picture.pixel(x, y)));
        std::sort(colours.begin(), colours.end());
        if (std::size_t(std::unique(colours.begin(), colours.end()) - colours.begin()) <= MostColoursAtFullPrecision)
            break;
        std::uint32_t &mask = keep[turns[turn % 3]];
        mask = (mask << 1) & 0xFF;
    }

    struct Seen {
        long count = 0;
        long first = 0;
    };
    std::map<QRgb, Seen> seen;
    long met = 0;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            ++seen.try_emplace(cut(picture.pixel(x, y)), Seen{0, met}).first->second.count;
            ++met;
        }
    }
    std::vector<std::pair<QRgb, Seen>> ranked(seen.begin(), seen.end());
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count : a.second.first < b.second.first;
    });

    PlainPalette plain;
    plain.palette.fill(qRgb(128, 128, 128));
    const std::size_t used = std::min<std::size_t>(ranked.size(), IndexedPicture::PaletteSize);
    for (std::size_t i = 0; i < used; ++i)
        plain.palette[i] = ranked[i].first;

    const auto nearest = [&](QRgb c) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < IndexedPicture::PaletteSize; ++i) {
            const long dr = qRed(c) - qRed(plain.palette[i]);
            const long dg = qGreen(c) - qGreen(plain.palette[i]);
            const long db = qBlue(c) - qBlue(plain.palette[i]);
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return std::uint8_t(best);
    };
    // A colour in the palette takes its entry; the search is for the others only.
    std::map<QRgb, std::uint8_t> indexOf;
    for (std::size_t i = used; i-- > 0;)
        indexOf[plain.palette[i]] = std::uint8_t(i);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = cut(picture.pixel(x, y));
            auto found = indexOf.find(colour);
            if (found == indexOf.end())
                found = indexOf.emplace(colour, nearest(colour)).first;
            plain.indices.push_back(found->second);
        }
    }
    return plain;
}

void checkGif(const QByteArray &file, const IndexedPicture &indexed)
{
    const auto byte = [&](int i) { return std::uint8_t(file.at(i)); };
    check(file.startsWith("GIF87a"), "GIF87a signature");
    check(byte(10) == 0xF7 && byte(11) == 0 && byte(12) == 0, "screen descriptor flags, background, aspect");
    check(byte(781) == 0x2C && byte(790) == 0x00 && byte(791) == 8, "image descriptor right after the colour table");
    check(byte(int(file.size()) - 1) == 0x3B, "trailer");
    check(file == giflibEncoded(indexed), "the bytes giflib's own encoder writes");

    GifMemorySource source{&file};
    int error = 0;
    const GifDecoder gif = openGifFromMemory(source, &error);
    check(gif != nullptr, "giflib opens the file");
    check(DGifSlurp(gif.get()) == GIF_OK, "giflib reads the whole file");
    check(gif->SWidth == indexed.width && gif->SHeight == indexed.height, "screen size");
    check(gif->ImageCount == 1 && gif->ExtensionBlockCount == 0, "one image, no extension");
    const SavedImage &image = gif->SavedImages[0];
    check(image.ExtensionBlockCount == 0 && image.ImageDesc.ColorMap == nullptr && !image.ImageDesc.Interlace,
          "no extension, no local colour table, not interlaced");
    check(image.ImageDesc.Left == 0 && image.ImageDesc.Top == 0 && image.ImageDesc.Width == indexed.width
              && image.ImageDesc.Height == indexed.height,
          "image at the origin, of the picture's size");
    const ColorMapObject *colours = gif->SColorMap;
    check(colours != nullptr && colours->ColorCount == IndexedPicture::PaletteSize, "256-entry global colour table");
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i) {
        const GifColorType c = colours->Colors[i];
        check(qRgb(c.Red, c.Green, c.Blue) == (indexed.palette[i] | 0xFF000000u), "colour table entry");
    }
    check(std::equal(indexed.indices.begin(), indexed.indices.end(), image.RasterBits), "pixel indices read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const QImage picture = pictureFrom(data, size);
    const IndexedPicture indexed = indexByPopularity(picture);
    const auto gif = encodeGif(indexed);

    if (picture.isNull()) {
        check(std::holds_alternative<GifError>(gif), "a picture without pixels has no GIF form");
        return 0;
    }
    check(indexed.width == picture.width() && indexed.height == picture.height()
              && indexed.indices.size() == std::size_t(picture.width() * picture.height()),
          "indexed picture of the picture's size");
    const PlainPalette plain = palettePlainly(picture);
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i)
        check((indexed.palette[i] | 0xFF000000u) == plain.palette[i], "palette entry");
    check(indexed.indices == plain.indices, "pixel indices");

    check(std::holds_alternative<QByteArray>(gif), "a picture with pixels has a GIF form");
    checkGif(std::get<QByteArray>(gif), indexed);
    return 0;
}
