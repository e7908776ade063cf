#include "AnalysisText.h"

#include "Windows1251.h"

#include <QtGlobal>

#include <vector>

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The text with every line end as CR LF; CR LF itself counts as one line end.
QString withCrLf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineEnd(c)) {
            out += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += QStringLiteral("\r\n");
    }
    return out;
}

// Unlike QString::toUcs4, keeps a lone surrogate as it is, so that an error can name it.
std::vector<char32_t> codePointsOf(const QString &text)
{
    std::vector<char32_t> codePoints;
    codePoints.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            codePoints.push_back(QChar::surrogateToUcs4(c, text[++i]));
        else
            codePoints.push_back(c.unicode());
    }
    return codePoints;
}

TextEncodeError errorAt(const std::vector<char32_t> &codePoints, std::size_t at)
{
    TextEncodeError error;
    error.character = codePoints[at];
    error.lineNumber = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (codePoints[i] == u'\n') {
            ++error.lineNumber;
            lineStart = i + 1;
        }
    }
    error.column = int(at - lineStart) + 1;
    return error;
}

} // namespace

std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QString &text)
{
    const QString normalised = withCrLf(text);
    QStringEncoder encoder = windows1251Encoder();
    const QByteArray bytes = encoder.encode(normalised);

    // The encoder puts a substitute in place of what it cannot hold (and might map a character to
    // a look-alike), so every byte is decoded back and compared with its character: the code page
    // is single-byte, one byte per character.
    const std::vector<char32_t> codePoints = codePointsOf(normalised);
    const std::vector<char32_t> decoded = codePointsOf(windows1251Decoder().decode(bytes));
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (i >= decoded.size() || decoded[i] != codePoints[i])
            return errorAt(codePoints, i);
    }
    Q_ASSERT(!encoder.hasError() && std::size_t(bytes.size()) == codePoints.size());
    return bytes;
}
