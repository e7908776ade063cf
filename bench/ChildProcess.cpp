/*
 * Runs a program with its standard output caught through a pipe, and takes its exit status, CPU
 * time and peak memory from wait4. The output is read to its end before the wait: a child that
 * filled the pipe would otherwise block while this process waited for it. Every early return
 * leaves exitStatus at -1, so ok() is false.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>

extern char **environ;

std::optional<double> ChildRun::printedSeconds() const
{
    if (!ok())
        return std::nullopt;
    char *end = nullptr;
    const double seconds = std::strtod(output.c_str(), &end);
    // strtod leaves end at the start when it finds no number. Text after a number is ignored:
    // "0.25 s" gives 0.25.
    if (end == output.c_str())
        return std::nullopt;
    return seconds;
}

ChildRun runChild(const std::vector<std::string> &argv)
{
    ChildRun run;
    int pipeEnds[2];
    // Closed on exec, so that a child started meanwhile by another thread holds no end of this
    // pipe, and its reading ends with this child.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // A copy, since posix_spawn wants pointers to writable characters. The first argument is used
    // as a path, with no search of PATH.
    std::vector<std::string> arguments = argv;
    std::vector<char *> pointers;
    for (std::string &argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, read() would never report the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    std::array<char, 256> chunk;
    for (ssize_t got; (got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;) {
        if (run.output.empty())
            run.firstOutputSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        run.output.append(chunk.data(), std::size_t(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.exitStatus = WEXITSTATUS(status);
    run.maxRssKib = usage.ru_maxrss;
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}
