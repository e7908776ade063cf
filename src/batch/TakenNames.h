// The output names given out so far in a run, each with the file that took it. A study may have
// hundreds of thousands of files and every name is kept to the end of the run: the names lie side
// by side as UTF-8 in blocks that are never moved, found through a table made once for the run's
// number of files, so that a name costs some thirty bytes and no allocation of its own, which
// would land between the workers' passing buffers and make the heap creep.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TakenNames {
public:
    // For at most `most` names.
    explicit TakenNames(std::size_t most);

    // The file that took `name`, if any.
    std::optional<int> holder(const QString &name) const;
    // `name` must not be taken yet, and fewer than `most` names be taken.
    void take(const QString &name, int file);

private:
    std::size_t slotOf(std::string_view utf8) const;
    std::string_view nameAt(std::uint32_t place) const;
    int fileAt(std::uint32_t place) const;

    // Per name: the file's index and the name's length (4 bytes each), then its UTF-8 bytes.
    std::vector<std::string> blocks_;
    // Where a name lies, 1 + its block << 16 | its offset there; 0 for a free slot.
    std::vector<std::uint32_t> slots_;
};
