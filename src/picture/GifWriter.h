// Writes an indexed picture as a GIF87a file image in memory: one 256-entry global colour table,
// one image at (0, 0) without local table or interlace, and no extension block of any kind.
#pragma once

#include "IndexedPicture.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

struct GifError {
    QString step;       // "size check"
    int code = 0;       // giflib's error code for the failure
    QString reason;     // giflib's text for the code
};

// Writes pictures one after another, keeping its code table and code stream from one to the
// next, so that a writer kept for a run of pictures takes no new memory per picture.
class GifWriter {
public:
    // The complete file's bytes, or the failing step. A picture without pixels, wider or higher
    // than 65535 pixels, or whose indices do not fill it has no GIF form and fails the size check.
    // The bytes are those giflib 5.2 writes for the picture.
    std::variant<QByteArray, GifError> encode(const IndexedPicture &picture);

private:
    std::vector<std::uint32_t> table_;  // the code table's slots
    // The strings of one index repeated: each code's length as one (0 for another string) and
    // its index, and each index's codes by length.
    std::vector<std::uint16_t> runLength_;
    std::vector<std::uint8_t> runIndex_;
    std::array<std::vector<std::uint16_t>, IndexedPicture::PaletteSize> runCodes_;
    std::vector<std::uint8_t> codes_;   // the LZW code stream before it is cut into sub-blocks
};

// The same by a writer of its own.
std::variant<QByteArray, GifError> encodeGif(const IndexedPicture &picture);
