#include "PopularityPalette.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr std::size_t MaxFullyCountedColours = 2049;
constexpr QRgb Unused = 0xFF808080;   // (128, 128, 128)

// A distinct colour with its pixel count; kept in the order the colours are first met.
struct ColourCount {
    QRgb colour;
    std::size_t count;
};

// The distinct colours of the picture at full precision, and for each pixel (in meeting order:
// rows from the bottom up, each from left to right) the number of its colour.
struct Census {
    std::vector<ColourCount> colours;
    std::vector<std::uint32_t> pixelColour;
};

Census takeCensus(const QImage &rgb)
{
    Census census;
    census.pixelColour.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    std::unordered_map<QRgb, std::uint32_t> number;
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] & 0x00FFFFFF;
            const auto [it, added] = number.try_emplace(colour, std::uint32_t(census.colours.size()));
            if (added)
                census.colours.push_back({colour, 0});
            ++census.colours[it->second].count;
            census.pixelColour.push_back(it->second);
        }
    }
    return census;
}

// Merges the colours that fall together under mask. Counting the distinct colours instead of the
// pixels again gives the same counts, and walking them in meeting order gives each merged colour
// the meeting position of its first member. Returns, for each old colour number, its new one.
std::vector<std::uint32_t> cutColours(std::vector<ColourCount> &colours, QRgb mask)
{
    std::vector<ColourCount> cut;
    std::vector<std::uint32_t> renumber(colours.size());
    std::unordered_map<QRgb, std::uint32_t> number;
    number.reserve(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const QRgb colour = colours[i].colour & mask;
        const auto [it, added] = number.try_emplace(colour, std::uint32_t(cut.size()));
        if (added)
            cut.push_back({colour, 0});
        cut[it->second].count += colours[i].count;
        renumber[i] = it->second;
    }
    colours = std::move(cut);
    return renumber;
}

int squaredDistance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

std::uint8_t nearestEntry(QRgb colour, const std::array<QRgb, IndexedPicture::PaletteSize> &palette, int used)
{
    int best = 0;
    int bestDistance = squaredDistance(colour, palette[0]);
    for (int i = 1; i < used; ++i) {
        const int distance = squaredDistance(colour, palette[i]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return std::uint8_t(best);
}

} // namespace

IndexedPicture indexByPopularity(const QImage &picture)
{
    IndexedPicture indexed;
    indexed.width = picture.width();
    indexed.height = picture.height();
    indexed.palette.fill(Unused);
    if (picture.isNull())
        return indexed;

    Census census = takeCensus(picture.convertToFormat(QImage::Format_RGB32));

    // colourOf maps a full-precision colour number to the number of its cut colour.
    std::vector<std::uint32_t> colourOf(census.colours.size());
    for (std::uint32_t i = 0; i < colourOf.size(); ++i)
        colourOf[i] = i;
    static constexpr int channelShift[] = {0, 16, 8};   // blue, red, green
    int clearedBits[] = {0, 0, 0};
    QRgb mask = 0x00FFFFFF;
    for (int turn = 0; census.colours.size() > MaxFullyCountedColours; turn = (turn + 1) % 3) {
        mask &= ~(QRgb(1) << (channelShift[turn] + clearedBits[turn]++));
        const std::vector<std::uint32_t> renumber = cutColours(census.colours, mask);
        for (std::uint32_t &c : colourOf)
            c = renumber[c];
    }

    // Stable, so that equal counts keep their meeting order.
    std::vector<std::uint32_t> byCount(census.colours.size());
    for (std::uint32_t i = 0; i < byCount.size(); ++i)
        byCount[i] = i;
    std::stable_sort(byCount.begin(), byCount.end(), [&](std::uint32_t a, std::uint32_t b) {
        return census.colours[a].count > census.colours[b].count;
    });
    const int used = int(std::min<std::size_t>(IndexedPicture::PaletteSize, byCount.size()));
    std::vector<std::uint8_t> entryOf(census.colours.size());
    for (int i = 0; i < used; ++i) {
        indexed.palette[i] = 0xFF000000 | census.colours[byCount[i]].colour;
        entryOf[byCount[i]] = std::uint8_t(i);
    }
    for (std::size_t i = used; i < byCount.size(); ++i)
        entryOf[byCount[i]] = nearestEntry(census.colours[byCount[i]].colour, indexed.palette, used);

    // The census walked the rows bottom up; the picture is stored top down.
    indexed.indices.resize(census.pixelColour.size());
    const std::size_t width = std::size_t(indexed.width);
    for (std::size_t p = 0; p < census.pixelColour.size(); ++p) {
        const std::size_t rowFromBottom = p / width;
        const std::size_t at = (std::size_t(indexed.height) - 1 - rowFromBottom) * width + p % width;
        indexed.indices[at] = entryOf[colourOf[census.pixelColour[p]]];
    }
    return indexed;
}
