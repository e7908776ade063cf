#include "MemoryBudget.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <malloc.h>
#endif

std::int64_t memoryEstimate(std::int64_t fileSize, bool report)
{
    // The picture and the buffers of a file are a few megabytes whatever its size. Beyond them the
    // worst accepted file (64 MiB) peaks at about 3.8 times its size; with its report, whose size
    // follows the text as laid out (a tab is eight columns), at 6.6 times for lines of tabs, 7.2
    // for the widest lines of letters and 8.3 for letters between tabs, the most columns drawn
    // for each byte (bench/RESULTS.md).
    constexpr std::int64_t Base = std::int64_t(4) << 20;
    return Base + fileSize * (report ? 9 : 4);
}

MemoryBudget::MemoryBudget(std::int64_t bytes)
    : total_(bytes)
{
}

MemoryBudget::Share::Share(MemoryBudget &budget, std::int64_t bytes)
    : budget_(budget)
    , bytes_(bytes)
{
    std::unique_lock lock(budget_.mutex_);
    budget_.freed_.wait(lock, [&] { return budget_.held_ == 0 || budget_.held_ + bytes_ <= budget_.total_; });
    budget_.held_ += bytes_;
}

MemoryBudget::Share::~Share()
{
    // Each thread allocates from a heap of its own, and what a worker frees stays in its heap: over
    // a study of huge files every worker would keep the peak of the largest file it had, and the
    // process many times the budget. A large file's memory goes back to the system once it is done.
    // (glibc's allocator; Windows' heap hands large blocks back on its own.)
#ifndef Q_OS_WIN
    constexpr std::int64_t HandBackFrom = std::int64_t(64) << 20;
    if (bytes_ >= HandBackFrom)
        malloc_trim(0);
#endif
    {
        const std::lock_guard lock(budget_.mutex_);
        budget_.held_ -= bytes_;
    }
    budget_.freed_.notify_all();
}
