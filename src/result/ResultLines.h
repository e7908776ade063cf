// The decoded result text as numbered lines (from 0), separated by CR LF only.
// A view: the text it reads belongs to the DecodeBuffer and must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class ResultLines {
public:
    static constexpr std::size_t MaxLineLength = 4096;

    explicit ResultLines(std::string_view decodedText);
    // The same, from where each line that follows a CR LF pair starts, found already as the text
    // was decoded.
    ResultLines(std::string_view decodedText, const std::vector<std::size_t> &lineStarts);

    // CR LF pairs plus one, less one when the last line is empty: an empty text has 0 lines.
    int count() const;
    // The same count for any text, found without building the index of its lines.
    static std::size_t countIn(std::string_view text);
    // The same count for a text that holds `lineBreaks` CR LF pairs, counted as it grew.
    static std::size_t countIn(std::string_view text, std::size_t lineBreaks);
    // The CR LF pairs in `text`.
    static std::size_t lineBreaksIn(std::string_view text);
    // Line `index` without its CR LF, cut to its first 4096 characters; empty for any index
    // below 0 or at or past the end. Never fails.
    std::string_view line(std::int64_t index) const;
    // Whether line `index` is longer than line() gives it.
    bool isCut(std::int64_t index) const;

private:
    // Line `index` without its CR LF, uncut; 0 for an index out of range.
    std::size_t fullLength(std::int64_t index) const;

    std::string_view text_;
    std::vector<std::size_t> starts_;   // offset of each line's first character
};
