/*
 * Indexes decoded text by the offset where each line starts and answers line queries from those
 * offsets, copying no characters. Both constructors put 0 first, so count() can rely on
 * starts_.back(). The static counters apply the same last-line rule without an index.
 */
#include "ResultLines.h"

#include <algorithm>

ResultLines::ResultLines(std::string_view decodedText)
    : text_(decodedText)
{
    starts_.push_back(0);
    for (std::size_t at = text_.find("\r\n"); at != std::string_view::npos; at = text_.find("\r\n", at + 2))
        starts_.push_back(at + 2);
}

ResultLines::ResultLines(std::string_view decodedText, const std::vector<std::size_t> &lineStarts)
    : text_(decodedText)
{
    // Each offset must lie just past a CR LF pair of this text, in ascending order, because
    // fullLength() subtracts 2 to drop the pair.
    starts_.reserve(lineStarts.size() + 1);
    starts_.push_back(0);
    starts_.insert(starts_.end(), lineStarts.begin(), lineStarts.end());
}

int ResultLines::count() const
{
    // For "a" plus CR LF the starts are 0 and 3 and the size is 3, so the count is 1.
    const bool lastLineEmpty = starts_.back() == text_.size();
    return static_cast<int>(starts_.size()) - (lastLineEmpty ? 1 : 0);
}

std::size_t ResultLines::countIn(std::string_view text)
{
    return countIn(text, lineBreaksIn(text));
}

std::size_t ResultLines::countIn(std::string_view text, std::size_t lineBreaks)
{
    const bool lastLineEmpty = text.empty() || text.ends_with("\r\n");
    return lineBreaks + 1 - (lastLineEmpty ? 1 : 0);
}

std::size_t ResultLines::lineBreaksIn(std::string_view text)
{
    // A plain loop over every byte, which the compiler runs many bytes at a time: a text of
    // empty lines holds a pair in every two bytes.
    std::size_t pairs = 0;
    for (std::size_t at = 1; at < text.size(); ++at)
        pairs += std::size_t(text[at] == '\n') & std::size_t(text[at - 1] == '\r');
    return pairs;
}

std::size_t ResultLines::fullLength(std::int64_t index) const
{
    if (index < 0 || index >= static_cast<std::int64_t>(starts_.size()))
        return 0;
    const auto i = static_cast<std::size_t>(index);
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 2 : text_.size();
    return end - starts_[i];
}

std::string_view ResultLines::line(std::int64_t index) const
{
    // An index out of range also gives length 0, which keeps it from reaching starts_ below.
    const std::size_t length = fullLength(index);
    return length == 0 ? std::string_view() : text_.substr(starts_[std::size_t(index)], std::min(length, MaxLineLength));
}

bool ResultLines::isCut(std::int64_t index) const
{
    return fullLength(index) > MaxLineLength;
}
