// Reduces a picture to 256 colours by popularity, without dithering.
#pragma once

#include "IndexedPicture.h"

#include <QImage>

// The picture is taken as 8-bit red, green and blue. While more than 2049 distinct colours occur,
// one more low bit is cleared in one channel, in turn blue, red, green, blue ..., and the colours
// are counted again. The palette holds the cut colours by falling pixel count, ties in the order
// first met when the rows are scanned from the bottom row upward, each from left to right; unused
// entries are (128, 128, 128). A pixel whose cut colour is not in the palette takes the entry with
// the least sum of squared channel differences, the lowest index on equal sums. Linear in the
// number of pixels.
IndexedPicture indexByPopularity(const QImage &picture);

// The same into `indexed`, whose indices keep their memory from one picture to the next.
void indexByPopularity(const QImage &picture, IndexedPicture &indexed);
