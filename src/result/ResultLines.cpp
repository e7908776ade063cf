#include "ResultLines.h"

#include <algorithm>

ResultLines::ResultLines(std::string_view decodedText)
    : text_(decodedText)
{
    starts_.push_back(0);
    for (std::size_t at = text_.find("\r\n"); at != std::string_view::npos; at = text_.find("\r\n", at + 2))
        starts_.push_back(at + 2);
}

int ResultLines::count() const
{
    const bool lastLineEmpty = starts_.back() == text_.size();
    return static_cast<int>(starts_.size()) - (lastLineEmpty ? 1 : 0);
}

std::size_t ResultLines::countIn(std::string_view text)
{
    std::size_t pairs = 0;
    for (std::size_t at = text.find('\n', 1); at != std::string_view::npos; at = text.find('\n', at + 1))
        pairs += text[at - 1] == '\r' ? 1 : 0;
    const bool lastLineEmpty = text.empty() || text.ends_with("\r\n");
    return pairs + 1 - (lastLineEmpty ? 1 : 0);
}

std::string_view ResultLines::line(std::int64_t index) const
{
    if (index < 0 || index >= static_cast<std::int64_t>(starts_.size()))
        return {};
    const auto i = static_cast<std::size_t>(index);
    const std::size_t start = starts_[i];
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 2 : text_.size();
    return text_.substr(start, std::min(end - start, MaxLineLength));
}
