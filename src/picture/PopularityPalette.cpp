#include "PopularityPalette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t MaxFullyCountedColours = 2049;
constexpr QRgb Unused = 0xFF808080;   // (128, 128, 128)
constexpr QRgb ColourBits = 0x00FFFFFF;
constexpr QRgb NoColour = 0xFFFFFFFF;   // no colour once alpha is dropped, so it marks "none yet"

// The number of low bits cleared in blue, red and green, the order in which the channels are cut.
using Cut = std::array<int, 3>;
constexpr int channelShift[] = {0, 16, 8};

QRgb maskOf(const Cut &cut)
{
    QRgb mask = 0;
    for (int channel = 0; channel < 3; ++channel)
        mask |= ((0xFFu << cut[channel]) & 0xFFu) << channelShift[channel];
    return mask;
}

// The end of the run of pixels of `colour` (under `mask`) that starts at `from`, before `end`: four
// pixels at a time as far as all four are of it.
const QRgb *runEnd(const QRgb *from, const QRgb *end, QRgb colour, QRgb mask)
{
    const std::uint64_t pairMask = std::uint64_t(mask) << 32 | mask;
    const std::uint64_t pair = std::uint64_t(colour) << 32 | colour;
    for (; end - from >= 4; from += 4) {
        std::uint64_t first, second;
        std::memcpy(&first, from, 8);
        std::memcpy(&second, from + 2, 8);
        if ((((first ^ pair) | (second ^ pair)) & pairMask) != 0)
            break;
    }
    while (from != end && (*from & mask) == colour)
        ++from;
    return from;
}

// The pixels in meeting order (rows from the bottom up, each from left to right), each run of equal
// colours once: the distinct colours and their meeting order are those of the pixels.
std::vector<QRgb> runsInMeetingOrder(const QImage &rgb)
{
    const int width = rgb.width();
    std::vector<QRgb> runs;
    runs.reserve(std::size_t(width) * std::size_t(rgb.height()));
    QRgb previous = NoColour;
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb colour = line[x] & ColourBits;
            if (colour != previous)
                runs.push_back(colour);
            previous = colour;
        }
    }
    return runs;
}

// Cuts each colour and keeps only the first of those that fall together, in their order, so that
// each cut colour keeps the meeting position of its first member. The kept bits of the three
// channels, packed side by side, number a bit in a set of all cut colours; each cleared bit halves
// that set, which at full precision takes 2 MiB.
void keepFirstOfEach(std::vector<QRgb> &colours, const Cut &cut)
{
    const int blueBits = 8 - cut[0], greenBits = 8 - cut[2];
    const int bits = 24 - cut[0] - cut[1] - cut[2];
    std::vector<std::uint64_t> seen((std::size_t(1) << bits) / 64 + 1);
    const QRgb mask = maskOf(cut);
    std::size_t kept = 0;
    for (const QRgb full : colours) {
        const QRgb colour = full & mask;
        const std::uint32_t bit = (colour >> (16 + cut[1])) << (greenBits + blueBits)
                                  | ((colour >> (8 + cut[2])) & (0xFFu >> cut[2])) << blueBits
                                  | (colour & 0xFFu) >> cut[0];
        std::uint64_t &word = seen[bit / 64];
        const std::uint64_t flag = std::uint64_t(1) << (bit % 64);
        if (!(word & flag))
            colours[kept++] = colour;
        word |= flag;
    }
    colours.resize(kept);
}

// The number of each of at most a few thousand distinct colours, by open addressing at a load of
// at most a half, so that a lookup per pixel stays in the fastest cache.
class ColourNumbers {
public:
    explicit ColourNumbers(std::size_t most)
        : m_slots(std::bit_ceil(2 * most + 2)), m_shift(32 - std::countr_zero(m_slots.size()))
    {
    }

    // colour must not be one of those given yet; at most `most` colours are given.
    void add(QRgb colour, std::uint16_t number)
    {
        std::size_t at = slotOf(colour);
        while (m_slots[at].colour != NoColour)
            at = (at + 1) & (m_slots.size() - 1);
        m_slots[at] = {colour, number};
    }

    // The number given with colour, or -1 for a colour not given.
    int find(QRgb colour) const
    {
        for (std::size_t at = slotOf(colour);; at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at].colour == colour)
                return m_slots[at].number;
            if (m_slots[at].colour == NoColour)
                return -1;
        }
    }

private:
    struct Slot {
        QRgb colour = NoColour;
        std::uint16_t number = 0;
    };

    std::size_t slotOf(QRgb colour) const { return (colour * 0x9E3779B1u) >> m_shift; }

    std::vector<Slot> m_slots;
    int m_shift;
};

// The picture's distinct colours in meeting order, each numbered by its place there, with the
// number of pixels of each: one pass over the runs of equal pixels, which a chart of few colours
// has long. False, with what was counted so far, once there are more than MaxFullyCountedColours.
bool countDistinct(const QImage &rgb, std::vector<QRgb> &colours, std::vector<std::size_t> &count, ColourNumbers &numbers)
{
    const int width = rgb.width();
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (const QRgb *pixel = line; pixel != line + width;) {
            const QRgb colour = *pixel & ColourBits;
            const QRgb *const start = pixel;
            pixel = runEnd(pixel, line + width, colour, ColourBits);
            int number = numbers.find(colour);
            if (number < 0) {
                if (colours.size() == MaxFullyCountedColours)
                    return false;
                number = int(colours.size());
                numbers.add(colour, std::uint16_t(number));
                colours.push_back(colour);
                count.push_back(0);
            }
            count[std::size_t(number)] += std::size_t(pixel - start);
        }
    }
    return true;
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
    indexByPopularity(picture, indexed);
    return indexed;
}

void indexByPopularity(const QImage &picture, IndexedPicture &indexed)
{
    indexed.width = picture.width();
    indexed.height = picture.height();
    indexed.palette.fill(Unused);
    indexed.indices.clear();
    if (picture.isNull())
        return;

    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);

    std::vector<QRgb> colours;
    std::vector<std::size_t> count;
    std::optional<ColourNumbers> numbers(std::in_place, MaxFullyCountedColours);
    QRgb mask = ColourBits;
    if (!countDistinct(rgb, colours, count, *numbers)) {
        // The distinct colours in meeting order, cut, are the pixels' cut colours in their meeting
        // order; a further cut only clears more bits, so it starts from the colours of the one before.
        colours = runsInMeetingOrder(rgb);
        Cut cut{0, 0, 0};
        keepFirstOfEach(colours, cut);
        int turn = 0;
        while (colours.size() > MaxFullyCountedColours) {
            // A cut of one bit at most halves the colours, so the cuts before the first that could
            // bring them down to the limit leave too many, and need not be counted.
            for (std::size_t least = colours.size(); least > MaxFullyCountedColours; least = (least + 1) / 2) {
                ++cut[turn];
                turn = (turn + 1) % 3;
            }
            keepFirstOfEach(colours, cut);
        }
        colours.shrink_to_fit();   // it held a colour for each run of pixels
        mask = maskOf(cut);

        // The pixels counted under the final cut.
        numbers.emplace(colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i)
            numbers->add(colours[i], std::uint16_t(i));
        count.assign(colours.size(), 0);
        for (int y = 0; y < indexed.height; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            QRgb previous = NoColour;
            int number = 0;
            for (int x = 0; x < indexed.width; ++x) {
                const QRgb colour = line[x] & mask;
                if (colour != previous)
                    number = numbers->find(colour);
                previous = colour;
                ++count[std::size_t(number)];
            }
        }
    }

    // Stable, so that equal counts keep their meeting order.
    std::vector<std::uint16_t> byCount(colours.size());
    for (std::size_t i = 0; i < byCount.size(); ++i)
        byCount[i] = std::uint16_t(i);
    std::stable_sort(byCount.begin(), byCount.end(),
                     [&](std::uint16_t a, std::uint16_t b) { return count[a] > count[b]; });
    const int used = int(std::min<std::size_t>(IndexedPicture::PaletteSize, byCount.size()));
    std::vector<std::uint8_t> entryOf(colours.size());
    for (int i = 0; i < used; ++i) {
        indexed.palette[i] = 0xFF000000 | colours[byCount[i]];
        entryOf[byCount[i]] = std::uint8_t(i);
    }
    for (std::size_t i = used; i < byCount.size(); ++i)
        entryOf[byCount[i]] = nearestEntry(colours[byCount[i]], indexed.palette, used);

    // Each pixel's entry, looked up once per run of equal cut colours.
    indexed.indices.resize(std::size_t(indexed.width) * std::size_t(indexed.height));
    for (int y = 0; y < indexed.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        std::uint8_t *entries = indexed.indices.data() + std::size_t(y) * std::size_t(indexed.width);
        const QRgb *const end = line + indexed.width;
        for (const QRgb *pixel = line; pixel != end;) {
            const QRgb colour = *pixel & mask;
            const std::uint8_t entry = entryOf[std::size_t(numbers->find(colour))];
            entries[pixel++ - line] = entry;
            // Runs are looked for only past a second pixel of the colour: a picture of noise has
            // none.
            if (pixel != end && (*pixel & mask) == colour) {
                const QRgb *const start = pixel;
                pixel = runEnd(pixel, end, colour, mask);
                std::fill(entries + (start - line), entries + (pixel - line), entry);
            }
        }
    }
}
