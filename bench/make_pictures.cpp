// make_pictures CHART.ppm NOISY.ppm: writes the chart of the typical sample and the noisy picture
// as binary PPM files, the form in which our writer and ImageMagick's convert are timed against each other.
#include "ChartPicture.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures CHART.ppm NOISY.ppm\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QImage chart = chartPicture(TALLYSCOPE_DATA "/typical.krp");
    if (chart.isNull()) {
        std::fprintf(stderr, "make_pictures: the typical sample does not load or interpret\n");
        return 1;
    }
    const bool written = chart.save(QString::fromLocal8Bit(argv[1]), "PPM")
                         && noisyPicture().save(QString::fromLocal8Bit(argv[2]), "PPM");
    if (!written) {
        std::fprintf(stderr, "make_pictures: cannot write %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
