/*
 * Makes two test pictures: a grab of the chart in a real window once a result is loaded, and an
 * image filled from a seeded random generator.
 */
#include "ChartPicture.h"

#include "WindowFixture.h"

#include <random>

QImage chartPicture(const std::filesystem::path &resultFile)
{
    WindowFixture window;
    // A non-empty string is the reason loading failed.
    if (!window.showLoaded(QString::fromStdString(resultFile.string())).isEmpty())
        return {};
    return chartOf(window.mainWindow)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage noisyPicture()
{
    QImage picture(ChartWidth, ChartHeight, QImage::Format_RGB32);
    std::mt19937 random(20261222);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Alpha stays 0xFF, as RGB32 expects.
        for (int x = 0; x < picture.width(); ++x)
            row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return picture;
}
