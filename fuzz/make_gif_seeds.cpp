// make_gif_seeds DATA SEEDS: writes seeds for fuzz_gif, 48 x 48 tiles of the chart of each
// result file in the folder DATA (its title, bars, axis labels and foot) and of the noisy picture.
#include "ChartPicture.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Side = 48;   // the largest the fuzzer makes

// A seed: width, height, form (0: a 32-bit picture without added noise), then the tile's pixels.
bool writeTile(const QImage &picture, QPoint topLeft, const std::filesystem::path &seed)
{
    std::string bytes{char(Side), char(Side), char(0)};
    for (int y = topLeft.y(); y < topLeft.y() + Side; ++y) {
        for (int x = topLeft.x(); x < topLeft.x() + Side; ++x) {
            const QRgb c = picture.pixel(x, y);
            bytes += {char(qRed(c)), char(qGreen(c)), char(qBlue(c))};
        }
    }
    std::ofstream out(seed, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_gif_seeds DATA SEEDS\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::filesystem::path seeds = argv[2];
    std::filesystem::create_directories(seeds);

    const QPoint tiles[] = {{ChartWidth / 2 - Side / 2, 4},
                            {ChartWidth / 2 - Side / 2, ChartHeight / 2},
                            {4, ChartHeight / 2},
                            {ChartWidth / 2 - Side / 2, ChartHeight - Side - 4}};
    bool written = writeTile(noisyPicture(), {0, 0}, seeds / "noise");
    int charts = 0;
    for (const auto &entry : std::filesystem::directory_iterator(argv[1])) {
        const QImage chart = chartPicture(entry.path());
        // A sample that cannot be shown is left out, with a word on stderr.
        if (chart.isNull()) {
            std::fprintf(stderr, "make_gif_seeds: %s shows no chart here, left out\n", entry.path().c_str());
            continue;
        }
        ++charts;
        for (std::size_t i = 0; i < std::size(tiles); ++i)
            written = written && writeTile(chart, tiles[i], seeds / (entry.path().stem().string() + "-" + std::to_string(i)));
    }
    if (charts == 0) {
        std::fprintf(stderr, "make_gif_seeds: no result in %s shows a chart\n", argv[1]);
        return 1;
    }
    if (!written) {
        std::fprintf(stderr, "make_gif_seeds: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
