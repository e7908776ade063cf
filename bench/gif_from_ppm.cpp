// gif_from_ppm IN.ppm OUT.gif: the viewer's way from a picture to a GIF file (popularity palette,
// GIF writer, safe save), as one process so that it can be timed beside ImageMagick's convert.
#include "GifWriter.h"
#include "PopularityPalette.h"
#include "SafeSave.h"

#include <QImage>

#include <cstdio>
#include <variant>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gif_from_ppm IN.ppm OUT.gif\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]), "PPM");
    if (picture.isNull()) {
        std::fprintf(stderr, "gif_from_ppm: %s is no PPM picture\n", argv[1]);
        return 1;
    }
    const auto gif = encodeGif(indexByPopularity(picture));
    if (const auto *error = std::get_if<GifError>(&gif)) {
        std::fprintf(stderr, "gif_from_ppm: %s failed: %s\n", qPrintable(error->step), qPrintable(error->reason));
        return 1;
    }
    if (const auto error = saveFileSafely(QString::fromLocal8Bit(argv[2]), std::get<QByteArray>(gif))) {
        std::fprintf(stderr, "gif_from_ppm: %s: %s\n", argv[2], qPrintable(error->reason));
        return 1;
    }
    return 0;
}
