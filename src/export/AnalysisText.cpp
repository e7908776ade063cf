#include "AnalysisText.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtGlobal>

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

TextEncodeError errorAt(const QList<uint> &codePoints, qsizetype at)
{
    TextEncodeError error;
    error.character = codePoints[at];
    error.lineNumber = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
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
    QStringEncoder encoder("windows-1251");
    // Without ICU Qt knows no Windows-1251, and no result file could have been read either.
    if (!encoder.isValid())
        qFatal("Qt offers no Windows-1251 converter");
    const QByteArray bytes = encoder.encode(normalised);

    // The encoder puts a substitute in place of what it cannot hold (and might map a character to
    // a look-alike), so every byte is decoded back and compared with its character: the code page
    // is single-byte, one byte per character.
    const QList<uint> codePoints = normalised.toUcs4();
    QStringDecoder decoder("windows-1251");
    const QList<uint> decoded = QString(decoder.decode(bytes)).toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (i >= decoded.size() || decoded[i] != codePoints[i])
            return errorAt(codePoints, i);
    }
    Q_ASSERT(!encoder.hasError() && bytes.size() == codePoints.size());
    return bytes;
}
