#include "AnalysisText.h"

#include "Windows1251.h"

#include <QTextBlock>
#include <QTextDocument>

#include <optional>

namespace {

bool isLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Appends encoded text to one growing byte array. Every character gives one byte and every line
// end two, so the array is sized by the characters and grows only where line ends add up.
class AnalysisWriter {
public:
    explicit AnalysisWriter(qsizetype characters)
        : bytes_(characters + characters / 8 + 2, Qt::Uninitialized)
    {
    }

    // Appends `text`; returns the index of the first character the code page cannot hold, after
    // appending everything before it.
    std::optional<qsizetype> append(QStringView text)
    {
        const std::int16_t *bytes = Windows1251Table::instance().bytes();
        const char16_t *in = text.utf16();
        const qsizetype size = text.size();
        // The write position is held in locals: a store through a char pointer may alias any
        // member, which would make every character reload it.
        char *at = at_;
        char *end = end_;
        std::optional<qsizetype> refused;
        for (qsizetype i = 0; i < size; ++i) {
            if (end - at < 2) {
                at_ = at;
                grow(size - i);
                at = at_;
                end = end_;
            }
            const char16_t c = in[i];
            const std::int16_t byte = bytes[c];
            // The line-end characters and the two marks fall back to this test, all other
            // characters are one lookup.
            if (byte >= 0 && c != u'\r' && c != u'\n') {
                *at++ = char(byte);
            } else if (isLineEnd(c)) {
                if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n')
                    ++i;
                *at++ = '\r';
                *at++ = '\n';
            } else if (c == LoneCrMark) {
                *at++ = '\r';
            } else if (c == LoneLfMark) {
                *at++ = '\n';
            } else {
                refused = i;
                break;
            }
        }
        at_ = at;
        return refused;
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
        bytes_.resize(used + std::max(characters + 2, bytes_.size() / 2));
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
    const Windows1251Table &table = Windows1251Table::instance();
    QString text(qsizetype(fileText.size()), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const std::size_t size = fileText.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char byte = fileText[i];
        if (byte == '\r' && i + 1 < size && fileText[i + 1] == '\n') {
            *out++ = u'\n';
            ++i;
        } else if (byte == '\r') {
            *out++ = LoneCrMark;
        } else if (byte == '\n') {
            *out++ = LoneLfMark;
        } else {
            *out++ = table.character(static_cast<unsigned char>(byte));
        }
    }
    text.truncate(out - reinterpret_cast<char16_t *>(text.data()));
    return text;
}

std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QString &text)
{
    AnalysisWriter writer(text.size());
    if (const std::optional<qsizetype> refused = writer.append(text))
        return errorAt(text, *refused);
    return writer.take();
}

std::variant<QByteArray, TextEncodeError> encodeAnalysisText(const QTextDocument &document)
{
    AnalysisWriter writer(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            writer.appendLineEnd();
        // Where the first refused character stands is worked out on the whole text, which is
        // made only then.
        if (writer.append(block.text()))
            return encodeAnalysisText(document.toRawText());
    }
    return writer.take();
}
