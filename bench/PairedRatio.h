// Ratios measured as interleaved pairs: the two things compared run in turns, A B A B ..., so
// that a change in the machine's load falls on both halves of a pair alike. The first pair warms
// caches up and is dropped; each later pair gives one ratio A / B. The figure is the median of
// those ratios, and its spread their lower and upper quartiles: a target is met or missed only
// when the whole spread is on one side of it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

inline constexpr int MeasuredPairs = 7;

// The value at quantile `q` (0 to 1) of `values`, by nearest rank: for 7 values the quartiles are
// the 2nd and the 6th, the median the 4th.
inline double quantileOf(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(q * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Sets the counters `name` (the median of `values`), `name_low` and `name_high` (its quartiles).
inline void reportSpread(benchmark::State &state, const std::string &name, const std::vector<double> &values)
{
    state.counters[name] = quantileOf(values, 0.5);
    state.counters[name + "_low"] = quantileOf(values, 0.25);
    state.counters[name + "_high"] = quantileOf(values, 0.75);
}

struct PairTimes {
    double a = 0;   // seconds
    double b = 0;
};

// Runs `a` and `b` in turns, 1 + `pairs` times each; each returns its seconds, or none when it
// failed. The pairs after the first; none when a run failed (the benchmark is then marked so).
template <typename A, typename B>
std::optional<std::vector<PairTimes>> interleavedPairs(benchmark::State &state, A a, B b, int pairs = MeasuredPairs)
{
    std::vector<PairTimes> measured;
    for (int i = 0; i <= pairs; ++i) {
        const std::optional<double> first = a();
        const std::optional<double> second = first ? b() : std::nullopt;
        if (!second) {
            state.SkipWithError("a run failed");
            return std::nullopt;
        }
        if (i > 0)
            measured.push_back({*first, *second});
    }
    return measured;
}

// The counters of measured pairs: "ratio" with its spread (A / B of each pair), and "a_ms" and
// "b_ms", the median times of each side. The benchmark's own time is all the pairs' time.
inline void reportPairs(benchmark::State &state, const std::vector<PairTimes> &pairs)
{
    std::vector<double> ratios, a, b;
    double seconds = 0;
    for (const PairTimes &pair : pairs) {
        ratios.push_back(pair.a / pair.b);
        a.push_back(pair.a * 1e3);
        b.push_back(pair.b * 1e3);
        seconds += pair.a + pair.b;
    }
    reportSpread(state, "ratio", ratios);
    state.counters["a_ms"] = quantileOf(a, 0.5);
    state.counters["b_ms"] = quantileOf(b, 0.5);
    state.SetIterationTime(seconds);
}
