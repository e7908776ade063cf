// Opens GIF bytes held in memory with giflib's decoder, to check what the writer produced.
#pragma once

#include <QByteArray>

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
