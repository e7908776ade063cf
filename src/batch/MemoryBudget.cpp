#include "MemoryBudget.h"

std::int64_t memoryEstimate(std::int64_t fileSize, bool report)
{
    // The picture and the buffers of a file are a few megabytes whatever its size. Beyond them the
    // worst accepted file (64 MiB) peaks at about 3.8 times its size, and at 7.7 times with its
    // report laid out.
    constexpr std::int64_t Base = std::int64_t(4) << 20;
    return Base + fileSize * (report ? 8 : 4);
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
    {
        const std::lock_guard lock(budget_.mutex_);
        budget_.held_ -= bytes_;
    }
    budget_.freed_.notify_all();
}
