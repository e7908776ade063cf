// Runs this benchmark program again as a child process, so that a case starts with nothing that
// another case has loaded, and its memory is its own.
#pragma once

#include <string>
#include <vector>

struct ChildRun {
    std::string output;   // what the child wrote to its standard output
    long maxRssKib = 0;   // the child's peak resident size
    bool ok = false;      // the child ran and ended with status 0
};

// Runs /proc/self/exe with `arguments` and waits for it to end.
ChildRun runSelf(const std::vector<std::string> &arguments);
