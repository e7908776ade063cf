// The analysis text between its file form and the text area. In the file it is Windows-1251 bytes
// with CR LF after each line; a lone CR or a lone LF is a character of its line. In the text area
// lines are paragraphs, and a lone CR or LF stands as a mark of its own (below), so that saving
// writes back the very bytes that were loaded.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <variant>

class QTextDocument;

// What the text area holds for a lone CR and a lone LF: the Unicode symbols for the two control
// characters, which show where they stand. Windows-1251 holds neither symbol, so no character of
// a loaded text can be taken for them. A line break would not do: the text area breaks a line
// only at a paragraph end, which is a line end of the file, or at U+2028, which it also makes
// for Shift+Enter, and the user's line breaks have always been saved as CR LF.
inline constexpr char16_t LoneCrMark = u'\u240D';
inline constexpr char16_t LoneLfMark = u'\u240A';

// The analysis text as the text area is given it: each CR LF a line end ("\n"), a lone CR or LF
// its mark, every other byte its Windows-1251 character.
QString analysisTextForDisplay(std::string_view fileText);

struct TextEncodeError {
    char32_t character = 0;   // the first character Windows-1251 cannot hold
    int lineNumber = 0;       // its line, the first line being 1
    int column = 0;           // its position in that line, the first character being 1
};

// Encodes the text byte for byte, nothing added (no byte-order mark), in one pass. Each line end
// of the text (LF, CR, CR LF, U+2028 or U+2029, as a text document hands them out) becomes CR LF;
// the marks of a lone CR and a lone LF become those bytes; lines are never broken or joined. A
// character Windows-1251 cannot hold is never replaced: the result is then an error naming the
// first such character.
std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QString &text);
// The same for the text of a document, block by block, so that the text is never copied whole.
std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QTextDocument &document);
