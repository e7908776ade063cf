#include "ContentKind.h"

#include <algorithm>

ContentKind contentKind(std::string_view decoded)
{
    if (decoded.empty())
        return ContentKind::Empty;
    // Tab and the two line-break characters are the only control characters a text line has.
    const bool control = std::any_of(decoded.begin(), decoded.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
    return control ? ContentKind::NotText : ContentKind::Text;
}
