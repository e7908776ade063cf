// The analysis text as it goes into a file: Windows-1251 bytes with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

struct TextEncodeError {
    char32_t character = 0;   // the first character Windows-1251 cannot hold
    int lineNumber = 0;       // its line, the first line being 1
    int column = 0;           // its position in that line, the first character being 1
};

// Encodes the text byte for byte, nothing added (no byte-order mark). Each line end of the text
// (LF, CR, CR LF, U+2028 or U+2029, as a text document hands them out) becomes CR LF; lines are
// never broken or joined. A character Windows-1251 cannot hold is never replaced: the result is
// then an error naming the first such character.
std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QString &text);
