#include "LatinTransliteration.h"

#include <array>

namespace {

// The small letters а..я, in their order.
constexpr std::array<const char *, 32> RussianLetters = {
    "a", "b", "v", "g", "d", "e", "zh", "z", "i", "i", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "ie", "y", "", "e", "iu", "ia",
};

// The Latin spelling of a Russian letter in small letters; nullptr for any other character.
const char *russianLetter(QChar letter)
{
    const char16_t small = letter.toLower().unicode();
    if (small >= u'а' && small <= u'я')
        return RussianLetters[std::size_t(small - u'а')];
    if (small == u'ё')
        return "e";
    return nullptr;
}

} // namespace

QString latinTransliteration(const QString &text)
{
    QString latin;
    latin.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            latin += c;
        } else if (const char *spelled = russianLetter(c)) {
            QString letters = QString::fromLatin1(spelled);
            if (c.isUpper() && !letters.isEmpty()) {
                const bool beforeCapital = i + 1 < text.size() && text[i + 1].isUpper();
                letters = beforeCapital ? letters.toUpper() : letters.left(1).toUpper() + letters.mid(1);
            }
            latin += letters;
        } else {
            // Its compatibility decomposition ("é" a letter and its accent, "№" "No"), the marks
            // and whatever else is not ASCII left out.
            QString plain;
            for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
                if (part.unicode() >= 0x20 && part.unicode() < 0x7F)
                    plain += part;
            }
            latin += plain.isEmpty() ? QStringLiteral("_") : plain;
        }
    }
    return latin;
}
