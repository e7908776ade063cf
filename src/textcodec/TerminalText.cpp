#include "TerminalText.h"

#include "LocalFileNames.h"

QString terminalText(const QString &text)
{
    const auto hex = [](char16_t code, int digits) {
        return QString::number(uint(code), 16).toUpper().rightJustified(digits, u'0');
    };
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t code = c.unicode();
        // Embeddings, overrides and isolates, which reorder the text around them on display.
        const bool directionMark = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        // Checked from both halves, since a real character's low half can equal an escaped byte:
        // U+1F480 is D83D DC80.
        const bool paired = c.isHighSurrogate() ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                                : c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
        // Takes in tabs and line breaks; no control exceeds 0x9F, so two digits suffice.
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x") + hex(code, 2);
        else if (directionMark)
            shown += QStringLiteral("\\u") + hex(code, 4);
        else if (c.isSurrogate() && !paired)
            shown += isEscapedByte(code) ? QStringLiteral("\\x") + hex(code - EscapedByteBase, 2)
                                         : QStringLiteral("\\u") + hex(code, 4);
        else
            shown += c;
    }
    return shown;
}
