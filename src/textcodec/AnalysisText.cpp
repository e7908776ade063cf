#include "AnalysisText.h"

#include "Windows1251.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

bool isLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The byte of each character that is written as its byte alone, or 0 for every character the
// writer must look at closer: the line ends, the marks, U+0000 and all the code page cannot hold.
// One byte an entry, so that the whole table stays in the cache.
class PlainBytes {
public:
    static const PlainBytes &instance()
    {
        static const PlainBytes table;
        return table;
    }
    const std::uint8_t *data() const { return bytes_.data(); }

private:
    PlainBytes()
    {
        const std::int16_t *codePage = Windows1251Table::instance().bytes();
        for (std::size_t c = 0; c < bytes_.size(); ++c) {
            if (codePage[c] > 0 && !isLineEnd(char16_t(c)))
                bytes_[c] = std::uint8_t(codePage[c]);
        }
    }

    std::array<std::uint8_t, 0x10000> bytes_{};
};

// Appends encoded text to one byte array, sized once by the caller's estimate: every character
// gives one byte and every line end two.
class AnalysisWriter {
public:
    explicit AnalysisWriter(qsizetype estimate)
        : bytes_(estimate + 2, Qt::Uninitialized)
    {
    }

    // Appends `text`; returns the index of the first character the code page cannot hold, after
    // appending everything before it.
    std::optional<qsizetype> append(QStringView text)
    {
        const std::uint8_t *plain = PlainBytes::instance().data();
        const char16_t *const begin = text.utf16();
        const char16_t *const end = begin + text.size();
        const char16_t *in = begin;
        // The write position is held in locals: a store through a char pointer may alias any
        // member, which would make every character reload it.
        char *out = at_;
        char *limit = end_;
        while (in != end) {
            // A run of characters that are their bytes, one lookup each, as long as the array
            // holds it and two bytes more for the character that ends the run.
            if (limit - out < 3) {
                at_ = out;
                grow(end - in);
                out = at_;
                limit = end_;
            }
            const char16_t *const runEnd = in + std::min<qsizetype>(end - in, limit - out - 2);
            // Four lookups before one test: the test of each alone costs as much as its lookup.
            while (runEnd - in >= 4) {
                const std::uint8_t b0 = plain[in[0]], b1 = plain[in[1]], b2 = plain[in[2]], b3 = plain[in[3]];
                if ((b0 == 0) | (b1 == 0) | (b2 == 0) | (b3 == 0))
                    break;
                out[0] = char(b0);
                out[1] = char(b1);
                out[2] = char(b2);
                out[3] = char(b3);
                out += 4;
                in += 4;
            }
            std::uint8_t byte = 0;
            while (in != runEnd && (byte = plain[*in]) != 0) {
                *out++ = char(byte);
                ++in;
            }
            if (in == runEnd)
                continue;
            const char16_t c = *in++;
            if (isLineEnd(c)) {
                if (c == u'\r' && in != end && *in == u'\n')
                    ++in;
                *out++ = '\r';
                *out++ = '\n';
            } else if (c == LoneCrMark) {
                *out++ = '\r';
            } else if (c == LoneLfMark) {
                *out++ = '\n';
            } else if (const std::int16_t codePageByte = Windows1251Table::instance().bytes()[c];
                       codePageByte != Windows1251Table::NoByte) {
                *out++ = char(codePageByte);
            } else {
                at_ = out;
                return in - 1 - begin;
            }
        }
        at_ = out;
        return std::nullopt;
    }

    void appendLineEnd()
    {
        if (end_ - at_ < 2)
            grow(1);
        *at_++ = '\r';
        *at_++ = '\n';
    }

    QByteArray take()
    {
        bytes_.truncate(at_ - bytes_.data());
        return std::move(bytes_);
    }

private:
    // Makes room for at least `characters` more characters, and some.
    void grow(qsizetype characters)
    {
        const qsizetype used = at_ - bytes_.data();
        bytes_.resize(used + std::max(characters + 3, bytes_.size() / 2));
        at_ = bytes_.data() + used;
        end_ = bytes_.data() + bytes_.size();
    }

    QByteArray bytes_;
    char *at_ = bytes_.data();
    char *end_ = bytes_.data() + bytes_.size();
};

// The error for the character at `at`: its line and column are counted only now, by the same
// line ends that the writer writes as CR LF. A surrogate pair is one character, a lone surrogate
// is named as it is.
TextEncodeError errorAt(const QString &text, qsizetype at)
{
    TextEncodeError error;
    const QChar c = text[at];
    error.character = c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()
                          ? QChar::surrogateToUcs4(c, text[at + 1])
                          : c.unicode();
    error.lineNumber = 1;
    error.column = 1;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar before = text[i];
        if (isLineEnd(before.unicode())) {
            if (before == u'\r' && i + 1 < at && text[i + 1] == u'\n')
                ++i;
            ++error.lineNumber;
            error.column = 1;
        } else if (!(before.isHighSurrogate() && i + 1 < at && text[i + 1].isLowSurrogate())) {
            ++error.column;
        }
    }
    return error;
}

} // namespace

QString analysisTextForDisplay(std::string_view fileText)
{
    // Each byte as shown, a lone CR and a lone LF as their marks; only a CR LF pair needs a look
    // further, so the text goes from one CR to the next through the table alone.
    const Windows1251Table &table = Windows1251Table::instance();
    std::array<char16_t, 256> shown{};
    for (int byte = 0; byte < 256; ++byte)
        shown[std::size_t(byte)] = table.character(static_cast<unsigned char>(byte));
    shown['\r'] = LoneCrMark;
    shown['\n'] = LoneLfMark;

    const std::size_t size = fileText.size();
    QString text(qsizetype(size), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (std::size_t at = 0; at < size;) {
        const std::size_t cr = std::min(fileText.find('\r', at), size);
        for (const char byte : fileText.substr(at, cr - at))
            *out++ = shown[static_cast<unsigned char>(byte)];
        if (cr == size)
            break;
        const bool pair = cr + 1 < size && fileText[cr + 1] == '\n';
        *out++ = pair ? u'\n' : LoneCrMark;
        at = cr + (pair ? 2 : 1);
    }
    text.truncate(out - reinterpret_cast<char16_t *>(text.data()));
    return text;
}

std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QString &text)
{
    AnalysisWriter writer(text.size() + text.size() / 8);
    if (const std::optional<qsizetype> refused = writer.append(text))
        return errorAt(text, *refused);
    return writer.take();
}

std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QTextDocument &document)
{
    {
        // Each block's end but the last is a line end, two bytes for the one character that
        // the document counts; only line separators within a block make the array grow.
        AnalysisWriter writer(document.characterCount() + document.blockCount());
        const QTextBlock first = document.begin();
        bool refused = false;
        for (QTextBlock block = first; block.isValid() && !refused; block = block.next()) {
            if (block != first)
                writer.appendLineEnd();
            refused = writer.append(block.text()).has_value();
        }
        if (!refused)
            return writer.take();
    }
    // Where the first refused character stands is worked out on the whole text, which is made
    // only then, once the bytes so far are gone.
    return encodeAnalysisText(document.toRawText());
}
