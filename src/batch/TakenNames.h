// The output names given out so far in a run, each with the file that took it. A study may have
// hundreds of thousands of files and every name is kept to the end of the run: the names lie side by
// side in one block as UTF-8, found through a table of their places, so that a name costs some
// thirty bytes and no allocation of its own, which would land between the workers' passing buffers
// and make the heap creep.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TakenNames {
public:
    // The file that took `name`, if any.
    std::optional<int> holder(const QString &name) const;
    // `name` must not be taken yet.
    void take(const QString &name, int file);

private:
    std::size_t slotOf(std::string_view utf8) const;
    void grow();

    std::string names_;                // per name: the file's index and the length (4 bytes each), then the UTF-8 bytes
    std::vector<std::uint32_t> slots_;   // 1 + where a name starts in names_, 0 for a free slot
    std::size_t count_ = 0;
};
