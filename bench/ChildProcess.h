// A program run as a child process to its end, for the benchmarks that measure whole processes:
// what it printed, its exit status, its wall time and its peak memory (its maximum resident size).
// A case run so starts with nothing that another case has loaded, and its memory is its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ChildRun {
    std::string output;     // its standard output
    int exitStatus = -1;    // -1 when it could not be started or did not exit normally
    double seconds = 0;     // from starting it to its end, as this process saw it
    double firstOutputSeconds = 0;   // from starting it to the first bytes of its output
    long maxRssKib = 0;
    double cpuSeconds = 0;   // user and system time of the child and its threads

    bool ok() const { return exitStatus == 0; }
    // The number of seconds its output starts with; none when it failed or printed no number.
    std::optional<double> printedSeconds() const;
};

ChildRun runChild(const std::vector<std::string> &argv);

// This benchmark program again, with `arguments`.
inline ChildRun runSelf(const std::vector<std::string> &arguments)
{
    std::vector<std::string> argv{"/proc/self/exe"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runChild(argv);
}
