/*
 * Copies a string character by character, turning control characters and direction marks into
 * visible codes and leaving the rest as shownFileName gives it.
 */
#include "TerminalText.h"

#include "LocalFileNames.h"

QString terminalText(const QString &text)
{
    const auto hex = [](char16_t code, int digits) {
        return QString::number(uint(code), 16).toUpper().rightJustified(digits, u'0');
    };
    QString shown;
    shown.reserve(text.size());
    // A name's bytes that are not valid in the system's encoding, written out first.
    for (const QChar c : shownFileName(text)) {
        const char16_t code = c.unicode();
        const bool directionMark = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        // This category ends at U+009F, so two digits are enough: U+0007 gives "\x07".
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x") + hex(code, 2);
        else if (directionMark)
            shown += QStringLiteral("\\u") + hex(code, 4);
        else
            shown += c;
    }
    return shown;
}
