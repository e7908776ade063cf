// Whether decoded content reads as text at all. A result file is text; a picture, a program or
// any other file taken for one decodes to bytes that no text holds, and the user is told that
// rather than which line failed to read as a number.
#pragma once

#include <string_view>

enum class ContentKind {
    Empty,     // nothing before the end or the first zero
    Text,
    NotText,   // holds control characters that no text line has
};

ContentKind contentKind(std::string_view decoded);
