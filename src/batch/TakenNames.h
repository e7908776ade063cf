// The output names given out so far in a run, each with the file that took it. A study may have
// hundreds of thousands of files and every name is kept to the end of the run, so a name is kept
// only as a 64-bit hash of its text beside the file's index, in one table made for the run's
// number of files: 15 bytes a name and no allocation of its own, which would land between the
// workers' passing buffers and make the heap creep.
//
// Two names with the same hash count as one. That errs only one way: a name found taken when it
// is free makes its file take the next name, " (2)" and on, with a note naming a file that holds
// another name; a name found free is free, so no file is ever written over another's output.
// With a 64-bit hash even a million names meet such a pair about once in 40 million runs.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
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
    std::size_t slotOf(std::uint64_t hash) const;

    std::vector<std::uint64_t> hashes_;
    std::vector<std::int32_t> files_;   // the file that took the slot's name; -1 for a free slot
};
