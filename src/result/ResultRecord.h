// One completely interpreted result: everything the main window shows of it.
// Texts are single-byte Windows-1251, as in the result file.
#pragma once

#include "Series.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// A point's own colour; NoPointColour draws it in its series' colour.
using PointColour = std::optional<Rgb>;
inline constexpr PointColour NoPointColour = std::nullopt;
// The solutions' colour: each solutions point carries it, and the series draws in it.
inline constexpr Rgb SolutionsColour{0, 128, 0};

struct ChartPoint {
    double x = 0;
    double y = 0;
    std::string label;
    PointColour colour;
};


struct ResultRecord {
    // The analysis lines, each followed by CR LF: the analysis file's bytes. A line never holds
    // CR LF, so the lines are the pieces between those pairs, a lone CR or LF staying in its line.
    std::string analysisText;
    PerSeries<std::vector<ChartPoint>> series;
    std::array<std::string, 2> titleLines;
    std::string footLine;
    std::string subjectLine;
    std::string exportStem;
    double mean = 0;
    double standardDeviation = 0;
};
