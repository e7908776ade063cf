// Writes an indexed picture as a GIF87a file image in memory: one 256-entry global colour table,
// one image at (0, 0) without local table or interlace, and no extension block of any kind.
#pragma once

#include "IndexedPicture.h"

#include <QByteArray>
#include <QString>

#include <variant>

struct GifError {
    QString step;       // "size check", or the giflib call that failed, e.g. "EGifPutLine"
    int code = 0;       // giflib's error code
    QString reason;     // giflib's text for the code
};

// The complete file's bytes, or the failing step. A picture without pixels, wider or higher than
// 65535 pixels, or whose indices do not fill it has no GIF form and fails the size check.
std::variant<QByteArray, GifError> encodeGif(const IndexedPicture &picture);
