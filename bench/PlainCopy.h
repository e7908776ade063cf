// The plain copy that reading is measured against: a file's bytes into memory in the chunks the
// holder reads with, nothing else.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

inline std::string plainCopyOf(const std::filesystem::path &path)
{
    struct FileCloser {
        void operator()(std::FILE *file) const { std::fclose(file); }
    };
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    std::string copy;
    std::array<char, 64 * 1024> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;)
        copy.append(chunk.data(), got);
    return copy;
}
