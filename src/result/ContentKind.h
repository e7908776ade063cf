// What a file taken for a result file holds, when it cannot be read as one. A result file is
// scrambled text; a picture, a program, an archive or a plain text file taken for one is named as
// such rather than by the line that failed to read as a number. Signatures and plain text are
// judged on the file's bytes as they lie on disk, so the verdict is the same under every key.
#pragma once

#include <string_view>

enum class ContentKind {
    Empty,       // nothing before the end or the first zero
    Text,
    NotText,     // decodes to control characters that no text line has
    Picture,     // PNG, GIF, JPEG, BMP, TIFF, WebP or icon signature
    Program,     // a Linux or Windows program or library
    Archive,     // zip (and the office documents in one), gzip, bzip2, xz, 7-Zip, RAR, zstd
    PlainText,   // readable text before unscrambling: never scrambled at all
};

// `rawStart` is the start of the file as it lies on disk, `decoded` its decoded text.
ContentKind contentKind(std::string_view rawStart, std::string_view decoded);
