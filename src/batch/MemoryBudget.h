// How much memory the files under way of a run may take together, so that a study of huge files
// is worked on a few at a time while typical files all go at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// What working on a result file of `fileSize` bytes takes at its peak, by the measured cost of
// the worst accepted files (bench/RESULTS.md): the text in several forms, and with a report its
// laid-out pages.
std::int64_t memoryEstimate(std::int64_t fileSize, bool report);

class MemoryBudget {
public:
    // The files under way of a run take at most this much together, in bytes: two of the worst
    // files with their reports, and thousands of typical ones.
    static constexpr std::int64_t DefaultBytes = std::int64_t(3) << 29;

    explicit MemoryBudget(std::int64_t bytes);

    // Holds its share of the budget until it goes.
    class Share {
    public:
        Share(MemoryBudget &budget, std::int64_t bytes);
        ~Share();
        Share(const Share &) = delete;
        Share &operator=(const Share &) = delete;

    private:
        MemoryBudget &budget_;
        std::int64_t bytes_;
    };

    // Waits until `bytes` fit beside the shares held, or until none is held (a file larger than
    // the whole budget is worked on alone).
    Share take(std::int64_t bytes) { return Share(*this, bytes); }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::int64_t total_;
    std::int64_t held_ = 0;
};
