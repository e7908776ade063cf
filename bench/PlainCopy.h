// The plain read that reading is measured against, the best a program does without looking at
// the bytes: the whole file read into one buffer of its size, made for it and never initialised
// before the read fills it, in one read call (more only where the system hands out less at once).
#pragma once

#include "ContentDecoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>

struct PlainCopy {
    TextRoom bytes;
    std::size_t size = 0;
};

// With `prepareLarge`, a buffer of a large page or more is taken and readied as the holder takes
// and readies a large text's room: the plain read given what the holder has.
inline PlainCopy plainCopyOf(const std::filesystem::path &path, LargeRoomPreparer prepareLarge = nullptr)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        throw std::runtime_error("cannot open " + path.string());
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        ::close(file);
        throw std::runtime_error("cannot stat " + path.string());
    }
    const std::size_t size = std::size_t(status.st_size);
    PlainCopy copy{newTextRoom(size, prepareLarge), size};
    std::size_t got = 0;
    while (got < copy.size) {
        const ssize_t read = ::read(file, copy.bytes.get() + got, copy.size - got);
        if (read <= 0)
            break;
        got += std::size_t(read);
    }
    ::close(file);
    if (got != copy.size)
        throw std::runtime_error("cannot read " + path.string());
    return copy;
}
