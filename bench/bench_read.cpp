// Reading speed: a typical result file read and interpreted, and a file of the holder's largest
// size read beside a plain copy of the same bytes from the same file, so that the two can be
// compared within one run whatever the machine.
#include "DecodeBuffer.h"
#include "InterpretResult.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

const std::filesystem::path TypicalFile = TALLYSCOPE_DATA "/typical.krp";

std::string fileContent(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A result file of exactly the holder's largest size: the typical file over and over. Its bytes
// hold no zero and no line break (the scrambled ones are other bytes), so normalising keeps
// its size and the whole of it is decoded.
class LargestFile {
public:
    LargestFile()
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        const std::string typical = fileContent(TypicalFile);
        std::string content;
        content.reserve(DecodeBuffer::MaxContentSize);
        while (content.size() < DecodeBuffer::MaxContentSize)
            content.append(typical, 0, DecodeBuffer::MaxContentSize - content.size());
        std::ofstream(path_, std::ios::binary) << content;
    }
    const std::filesystem::path &path() const { return path_; }

private:
    QTemporaryDir dir_;
    std::filesystem::path path_ = dir_.filePath(QStringLiteral("largest.krp")).toStdString();
};

const LargestFile &largestFile()
{
    static const LargestFile file;
    return file;
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// The plain copy: the file's bytes into memory in the chunks the holder reads with, nothing else.
std::string copyOf(const std::filesystem::path &path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    std::string copy;
    std::array<char, 64 * 1024> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;)
        copy.append(chunk.data(), got);
    return copy;
}

void BM_ReadAndInterpretTypical(benchmark::State &state)
{
    DecodeBuffer buffer;
    for (auto _ : state) {
        if (buffer.load(TypicalFile)) {
            state.SkipWithError("the typical file does not load");
            break;
        }
        const auto record = interpretResult(buffer.lines(), '.');
        if (!std::holds_alternative<ResultRecord>(record)) {
            state.SkipWithError("the typical file does not interpret");
            break;
        }
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ReadAndInterpretTypical);

void BM_ReadLargest(benchmark::State &state)
{
    const auto &path = largestFile().path();
    for (auto _ : state) {
        DecodeBuffer buffer;
        if (buffer.load(path)) {
            state.SkipWithError("the largest file does not load");
            break;
        }
        if (buffer.text().size() != DecodeBuffer::MaxContentSize) {
            state.SkipWithError("the largest file was not decoded whole");
            break;
        }
        benchmark::DoNotOptimize(buffer.text().data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(DecodeBuffer::MaxContentSize));
}
BENCHMARK(BM_ReadLargest)->Unit(benchmark::kMillisecond);

void BM_CopyLargest(benchmark::State &state)
{
    const auto &path = largestFile().path();
    for (auto _ : state) {
        const std::string copy = copyOf(path);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(DecodeBuffer::MaxContentSize));
}
BENCHMARK(BM_CopyLargest)->Unit(benchmark::kMillisecond);

// The line index over the largest text, which every look at the lines builds.
void BM_LinesOfLargest(benchmark::State &state)
{
    DecodeBuffer buffer;
    if (buffer.load(largestFile().path())) {
        state.SkipWithError("the largest file does not load");
        return;
    }
    for (auto _ : state) {
        const ResultLines lines = buffer.lines();
        benchmark::DoNotOptimize(lines.count());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(DecodeBuffer::MaxContentSize));
}
BENCHMARK(BM_LinesOfLargest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
