// Fuzzes the reading of a result file and its interpretation with arbitrary bytes.
// Input: byte 0 is the decimal separator, byte 1 chooses how the content is fed to the decoder
// (chunk size, whether a small size limit applies, and whether each chunk is decoded in the
// decoder's own room), the rest is the file's content.
// Besides running clean under the sanitizers, every input must satisfy what the reading rules
// promise: the holder's text equals a plain restatement of those rules, feeding the content in
// chunks gives the same text as feeding it whole and counts the text's line breaks as they are, the lines keep their bounds, and a result that
// interprets has its eight points per series and a failure names a line that holds numbers.
#include "ContentDecoder.h"
#include "FuzzCheck.h"
#include "DecodeBuffer.h"
#include "InterpretResult.h"
#include "Numbers.h"
#include "ResultLines.h"
#include "ScrambleKey.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

// The reading rules written out as plainly as they are stated: cut at the first zero byte, turn
// lone CR and lone LF into CR LF, unscramble, cut at the first decoded zero.
struct PlainReading {
    std::size_t normalisedSize = 0;
    std::string decoded;
};

PlainReading readPlainly(std::string_view content)
{
    content = content.substr(0, content.find('\0'));
    std::string normalised;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') {
            normalised += "\r\n";
            ++i;
        } else if (c == '\r' || c == '\n') {
            normalised += "\r\n";
        } else {
            normalised += c;
        }
    }
    PlainReading reading{normalised.size(), {}};
    for (const char c : normalised) {
        const char decoded = static_cast<char>(c ^ ScrambleKey::configured().byte());
        if (decoded == '\0')
            break;
        reading.decoded += decoded;
    }
    return reading;
}

// In place, each chunk is copied into the decoder's own room and decoded there, as a file is read.
std::string decodeInChunks(std::string_view content, std::size_t chunk, std::size_t limit, bool inPlace, bool &tooLarge)
{
    ContentDecoder decoder(limit);
    for (std::size_t at = 0; at < content.size();) {
        std::size_t taken = std::min(chunk, content.size() - at);
        bool more = true;
        if (inPlace) {
            const std::span<char> room = decoder.pieceRoom(chunk);
            taken = std::min(taken, room.size());
            std::copy_n(content.data() + at, taken, room.data());
            more = decoder.feedInPlace(taken);
        } else {
            more = decoder.feed(content.substr(at, taken));
        }
        at += taken;
        if (!more)
            break;
    }
    decoder.finish();
    tooLarge = decoder.tooLarge();
    check(decoder.lineBreaks() == ResultLines::lineBreaksIn(decoder.decodedSoFar()), "line breaks counted as decoded");
    return std::string(decoder.takeText().view());
}

void checkLines(std::string_view text, const ResultLines &lines)
{
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++breaks;
    const bool lastLineEmpty = text.empty() || text.ends_with("\r\n");
    check(lines.count() == static_cast<int>(breaks + 1) - (lastLineEmpty ? 1 : 0), "line count");

    std::size_t start = 0;
    for (int i = 0; i < lines.count(); ++i) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string_view whole = std::string_view(text).substr(start, end - start);
        check(lines.line(i) == whole.substr(0, ResultLines::MaxLineLength), "line text");
        start = end + 2;
    }
    check(lines.line(lines.count()).empty() && lines.line(-1).empty(), "lines past the ends are empty");
}

// A number that the floating-point rules accept must read as the C library reads the same text
// with a point for the separator. Only for separators that cannot be mistaken for a part of a number.
void checkFloat(std::string_view text, char separator)
{
    const auto value = parseFloat(text, separator);
    const std::string_view numberBytes = "0123456789+-eE ";
    if (!value || numberBytes.find(separator) != std::string_view::npos || separator == '\0')
        return;
    std::string pointed(text);
    for (char &c : pointed)
        c = c == separator ? '.' : c;
    char *end = nullptr;
    const double expected = std::strtod(pointed.c_str(), &end);
    check(std::string_view(end).find_first_not_of(' ') == std::string_view::npos, "float text fully read");
    check(*value == expected, "float value");
}

void checkRecord(const ResultLines &lines, char separator)
{
    const auto result = interpretResult(lines, separator);
    if (const auto *error = std::get_if<InterpretError>(&result)) {
        const bool statisticLine = error->lineNumber == 9 || error->lineNumber == 10;
        const bool intervalRow = error->lineNumber >= 15 && error->lineNumber <= 22;
        check(error->expected == InterpretError::Expected::Number ? statisticLine : intervalRow,
              "the failing line holds the expected kind of number");
        check(error->found.size() <= ResultLines::MaxLineLength, "the failing text comes from one line");
        return;
    }
    const auto &record = std::get<ResultRecord>(result);
    for (const auto &series : record.series) {
        check(series.size() == 8, "eight points per series");
        for (std::size_t k = 0; k < series.size(); ++k)
            check(series[k].x == static_cast<double>(k + 1), "points at x = 1 to 8");
    }
    check(record.subjectLine == lines.line(1) && record.exportStem == lines.line(2), "retained lines");
    const std::size_t tail = lines.count() >= 24 ? static_cast<std::size_t>(lines.count() - 23) : 0;
    std::size_t analysisLines = 0;
    for (std::size_t at = record.analysisText.find("\r\n"); at != std::string::npos;
         at = record.analysisText.find("\r\n", at + 2))
        ++analysisLines;
    check(analysisLines == 21 + tail && record.analysisText.ends_with("\r\n"), "analysis line count");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::uint8_t feeding = data[1];
    const std::string_view content(reinterpret_cast<const char *>(data) + 2, size - 2);

    DecodeBuffer buffer;
    check(!buffer.loadBytes(content), "a small content always loads");
    const PlainReading plain = readPlainly(content);
    check(buffer.text() == plain.decoded, "decoded text");

    const std::size_t chunk = (feeding & 0x3F) + 1u;
    const bool smallLimit = feeding & 0x40;
    const bool inPlace = feeding & 0x80;
    const std::size_t limit = smallLimit ? content.size() / 2 : DecodeBuffer::MaxContentSize;
    bool tooLarge = false;
    const std::string chunked = decodeInChunks(content, chunk, limit, inPlace, tooLarge);
    check(tooLarge == (plain.normalisedSize > limit), "size limit");
    if (!tooLarge)
        check(chunked == plain.decoded, "chunked decoding");

    const ResultLines lines = buffer.lines();
    checkLines(buffer.text(), lines);
    checkFloat(lines.line(8), separator);
    checkFloat(lines.line(9), separator);
    checkRecord(lines, separator);
    return 0;
}
