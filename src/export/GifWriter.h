// Writes an indexed picture as a GIF87a file image in memory: one 256-entry global colour table,
// one image at (0, 0) without local table or interlace, and no extension block of any kind.
#pragma once

#include "IndexedPicture.h"

#include <QByteArray>
#include <QString>

#include <variant>

struct GifError {
    QString step;       // the giflib call that failed, e.g. "EGifPutLine"
    int code = 0;       // giflib's error code
    QString reason;     // giflib's text for the code
};

// The complete file's bytes, or the failing step. Pictures wider or higher than 65535 pixels or
// without pixels have no GIF form and fail at the first step.
std::variant<QByteArray, GifError> encodeGif(const IndexedPicture &picture);
