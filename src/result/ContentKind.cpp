#include "ContentKind.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace {

// Tab and the two line-break characters are the only control characters a text line has.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

bool holdsControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

bool startsWithAny(std::string_view bytes, std::initializer_list<std::string_view> signatures)
{
    return std::any_of(signatures.begin(), signatures.end(),
                       [bytes](std::string_view signature) { return bytes.starts_with(signature); });
}

bool isWebp(std::string_view bytes)
{
    return bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

// Line breaks as the file has them: LF, CR LF or a lone CR each count once.
std::size_t rawLineBreaks(std::string_view bytes)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++count;
    }
    return count;
}

std::size_t decodedLineBreaks(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

// Text that was never scrambled: no control character in its bytes, and more lines as it lies on
// disk than once unscrambled. A scrambled result breaks its lines only where it is decoded; under
// a key that leaves its bytes readable, the few raw line breaks are letters such as "ё".
bool isPlainText(std::string_view rawStart, std::string_view decoded)
{
    return !rawStart.empty() && !holdsControl(rawStart)
        && rawLineBreaks(rawStart) > decodedLineBreaks(decoded.substr(0, rawStart.size()));
}

} // namespace

ContentKind contentKind(std::string_view rawStart, std::string_view decoded)
{
    if (isPlainText(rawStart, decoded))
        return ContentKind::PlainText;
    using namespace std::string_view_literals;
    if (startsWithAny(rawStart, {"\x89PNG\r\n\x1A\n"sv, "GIF87a"sv, "GIF89a"sv, "\xFF\xD8\xFF"sv, "BM"sv, "II*\0"sv,
                                 "MM\0*"sv, "\0\0\1\0"sv})
        || isWebp(rawStart))
        return ContentKind::Picture;
    if (startsWithAny(rawStart, {"\x7F" "ELF"sv, "MZ"sv}))
        return ContentKind::Program;
    if (startsWithAny(rawStart, {"PK\3\4"sv, "PK\5\6"sv, "\x1F\x8B"sv, "BZh"sv, "\xFD" "7zXZ\0"sv,
                                 "7z\xBC\xAF\x27\x1C"sv, "Rar!\x1A\x07"sv, "\x28\xB5\x2F\xFD"sv}))
        return ContentKind::Archive;
    if (decoded.empty())
        return ContentKind::Empty;
    return holdsControl(decoded) ? ContentKind::NotText : ContentKind::Text;
}
