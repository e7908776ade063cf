// Palette and GIF writing, each step on its own, for the chart picture and for a noisy picture
// with far more colours than the palette holds.
#include "BenchmarkMain.h"
#include "ChartPicture.h"
#include "GifWriter.h"
#include "PopularityPalette.h"

#include <QApplication>

#include <variant>

namespace {

// The first call builds both pictures, whichever is asked for, and later calls return the same
// two. Both benchmarks call this before their timed loop, so building is never timed.
const QImage &picture(bool noisy)
{
    static const QImage chart = chartPicture(TALLYSCOPE_DATA "/typical.krp");
    static const QImage noise = noisyPicture();
    return noisy ? noise : chart;
}

void BM_Palette(benchmark::State &state)
{
    const QImage &source = picture(state.range(0));
    if (source.isNull()) {
        state.SkipWithError("no picture: the typical sample does not load or interpret");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(indexByPopularity(source));
    // An item is one pixel, so the rate reads as pixels per second and the two pictures compare
    // whatever their sizes.
    state.SetItemsProcessed(state.iterations() * source.width() * source.height());
}

void BM_Encode(benchmark::State &state)
{
    if (picture(state.range(0)).isNull()) {
        state.SkipWithError("no picture: the typical sample does not load or interpret");
        return;
    }
    // The palette step is done once, ahead of the loop, so that only encodeGif and the check of
    // its result are timed.
    const IndexedPicture indexed = indexByPopularity(picture(state.range(0)));
    for (auto _ : state) {
        const auto gif = encodeGif(indexed);
        if (!std::holds_alternative<QByteArray>(gif)) {
            state.SkipWithError("the GIF writer failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * indexed.width * indexed.height);
}

} // namespace

// Argument 0 picks the chart and 1 the noisy picture, through the conversion to bool in picture().
BENCHMARK(BM_Palette)->ArgName("noisy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->ArgName("noisy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Comes before the QApplication, whose constructor settles the Qt platform.
    offscreenUnlessChosen();
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
