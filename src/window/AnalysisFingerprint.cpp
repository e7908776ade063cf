#include "AnalysisFingerprint.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

std::size_t analysisFingerprint(const QTextDocument &document)
{
    std::size_t hash = 0;
    for (QTextBlock line = document.begin(); line.isValid(); line = line.next())
        hash = qHash(line.text(), hash);
    return hash;
}

// The document makes a paragraph of each line between line feeds; the analysis text holds no other
// paragraph end (a lone CR stands as its mark).
std::size_t analysisFingerprint(QStringView text)
{
    std::size_t hash = 0;
    for (const QStringView line : text.tokenize(u'\n'))
        hash = qHash(line, hash);
    return hash;
}
