// Reading speed: a typical result file read and interpreted, and files of the holder's largest
// size, of every shape, read beside the plain read of the same file (PlainCopy.h), so that the two can be
// compared within one run whatever the machine.
#include "DecodeBuffer.h"
#include "LargeTextPages.h"
#include "InterpretResult.h"
#include "PairedRatio.h"
#include "PlainCopy.h"
#include "ScrambleKey.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

// The shapes of a file of the holder's largest size. None holds a zero byte, and only the last
// holds line-break bytes, which are CR LF pairs already, so normalising keeps every file's size
// and the whole of it is decoded.
enum class ReadShape {
    ShortLines,    // the typical file over and over
    OneLongLine,   // one character over and over
    EmptyLines,    // the bytes that decode to CR LF, over and over
    RawCrLf,       // CR LF pairs in the file itself, which decode to two characters of one line
};
constexpr int ReadShapeCount = 4;

std::string largestContent(ReadShape shape)
{
    std::string unit;
    switch (shape) {
    case ReadShape::ShortLines:
        unit = fileContent(TypicalFile);
        break;
    case ReadShape::OneLongLine:
        unit = scramble("a");
        break;
    case ReadShape::EmptyLines:
        unit = scramble("\r\n");
        break;
    case ReadShape::RawCrLf:
        unit = "\r\n";
        break;
    }
    std::string content;
    content.reserve(DecodeBuffer::MaxContentSize);
    while (content.size() < DecodeBuffer::MaxContentSize)
        content.append(unit, 0, DecodeBuffer::MaxContentSize - content.size());
    return content;
}

// One file of each shape, written once.
class LargestFiles {
public:
    LargestFiles()
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        for (int shape = 0; shape < ReadShapeCount; ++shape) {
            paths_[shape] = dir_.filePath(QStringLiteral("largest-%1.krp").arg(shape)).toStdString();
            std::ofstream(paths_[shape], std::ios::binary) << largestContent(ReadShape(shape));
        }
    }
    const std::filesystem::path &path(ReadShape shape) const { return paths_[int(shape)]; }

private:
    QTemporaryDir dir_;
    std::array<std::filesystem::path, ReadShapeCount> paths_;
};

const LargestFiles &largestFiles()
{
    static const LargestFiles files;
    return files;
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

// A shape of more lines than the holder takes is refused as soon as its lines pass the limit;
// every other is read whole. Each read is paired with the plain read of the same file:
// "ratio" is the plain read's time over the read's, the read's speed over the plain one's.
std::optional<double> readSeconds(const std::filesystem::path &path)
{
    const auto started = std::chrono::steady_clock::now();
    DecodeBuffer buffer(prepareLargeTextPages);
    const std::optional<ReadError> error = buffer.load(path);
    if (error && error->kind != ReadError::Kind::TooManyLines)
        return std::nullopt;
    if (!error && buffer.text().size() != DecodeBuffer::MaxContentSize)
        return std::nullopt;
    benchmark::DoNotOptimize(buffer.text().data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

std::optional<double> copySeconds(const std::filesystem::path &path)
{
    const auto started = std::chrono::steady_clock::now();
    const PlainCopy copy = plainCopyOf(path);
    benchmark::DoNotOptimize(copy.bytes.get());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void BM_ReadLargest(benchmark::State &state)
{
    const auto &path = largestFiles().path(ReadShape(state.range(0)));
    for (auto _ : state) {
        const auto pairs = interleavedPairs(state, [&] { return copySeconds(path); }, [&] { return readSeconds(path); });
        if (!pairs)
            break;
        reportPairs(state, *pairs);
    }
    state.counters["read_mb_per_s"] = double(DecodeBuffer::MaxContentSize) / 1e6 / (state.counters["b_ms"] / 1e3);
    state.counters["copy_mb_per_s"] = double(DecodeBuffer::MaxContentSize) / 1e6 / (state.counters["a_ms"] / 1e3);
}
BENCHMARK(BM_ReadLargest)->ArgName("shape")->DenseRange(0, ReadShapeCount - 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The plain read of the 64 MiB file of one long line into a buffer on large pages made ready, as
// the holder's room for a large text is, paired with the plain read itself: how much of the
// reading's speed the pages give. "ratio" is the one's speed over the other's.
void BM_PlainReadOnLargePages(benchmark::State &state)
{
    const auto &path = largestFiles().path(ReadShape::OneLongLine);
    const auto onLargePages = [&]() -> std::optional<double> {
        const auto started = std::chrono::steady_clock::now();
        const PlainCopy copy = plainCopyOf(path, prepareLargeTextPages);
        benchmark::DoNotOptimize(copy.bytes.get());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    for (auto _ : state) {
        const auto pairs = interleavedPairs(state, [&] { return copySeconds(path); }, onLargePages);
        if (!pairs)
            break;
        reportPairs(state, *pairs);
    }
    state.counters["large_mb_per_s"] = double(DecodeBuffer::MaxContentSize) / 1e6 / (state.counters["b_ms"] / 1e3);
    state.counters["copy_mb_per_s"] = double(DecodeBuffer::MaxContentSize) / 1e6 / (state.counters["a_ms"] / 1e3);
}
BENCHMARK(BM_PlainReadOnLargePages)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The line index of the largest text, which every look at the lines builds from the starts that
// the reading found.
void BM_LinesOfLargest(benchmark::State &state)
{
    DecodeBuffer buffer;
    if (buffer.load(largestFiles().path(ReadShape::OneLongLine))) {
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
