// The result chart's five series, in chart order: drawing order, and the reverse of the order in
// which a press is tested against them. Each holds one point per interval.
#pragma once

#include <array>
#include <cstddef>

enum class Series {
    Errors,          // the error bars
    Solved,          // the solutions, a line with markers
    Mean,            // the subject's mean, a line
    MeanPlus2Sd,     // mean + 2 SD, a dashed line
    MeanMinus2Sd,    // mean − 2 SD, a dashed line
};

inline constexpr std::size_t SeriesCount = 5;
inline constexpr std::array<Series, SeriesCount> AllSeries{Series::Errors, Series::Solved, Series::Mean,
                                                           Series::MeanPlus2Sd, Series::MeanMinus2Sd};

// One `T` for each series, reached by the series.
template <class T>
struct PerSeries {
    std::array<T, SeriesCount> items{};

    T &operator[](Series series) { return items[std::size_t(series)]; }
    const T &operator[](Series series) const { return items[std::size_t(series)]; }
    // Every series' `T`, in chart order.
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};
