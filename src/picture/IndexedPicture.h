// A picture reduced to a 256-entry colour table: what the GIF writer stores.
#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

struct IndexedPicture {
    static constexpr int PaletteSize = 256;

    int width = 0;
    int height = 0;
    std::array<QRgb, PaletteSize> palette{};   // opaque colours
    std::vector<std::uint8_t> indices;          // width * height entries, rows from the top down

    std::uint8_t index(int x, int y) const { return indices[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};
