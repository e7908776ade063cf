/*
 * Turns a stem into a file name that fits the byte limit, and finds the first name in a path that
 * does not. The stem is cleaned before it is cut, so the cut measures the final characters.
 */
#include "ExportNames.h"

#include <QFile>
#include <QTextBoundaryFinder>

QString withGifExtension(const QString &chosenPath)
{
    if (chosenPath.endsWith(QStringLiteral(".gif"), Qt::CaseSensitive))
        return chosenPath;
    return chosenPath + QStringLiteral(".gif");
}

QString exportNamePart(const QString &exportStem)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString part = exportStem;
    for (QChar &c : part) {
        // Other_Control covers C0 (NUL included), DEL and C1.
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            c = u'_';
    }
    return part;
}

QString exportFileName(const QString &exportStem, const QString &suffix)
{
    const QString part = exportNamePart(exportStem);
    // The suffix is kept whole: one of 4 bytes leaves the stem 255 - 4 = 251.
    const qsizetype room = MaxFileNameBytes - encodedNameSize(suffix);
    if (encodedNameSize(part) <= room)
        return part + suffix;
    // Cut between user-perceived characters, so that no letter loses its accent and no
    // character its second half.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
    qsizetype kept = 0;
    qsizetype used = 0;
    for (qsizetype next = characters.toNextBoundary(); next != -1; next = characters.toNextBoundary()) {
        used += encodedNameSize(QStringView(part).mid(kept, next - kept));
        // `kept` has not moved yet, so the character that overflows is dropped whole: with 251
        // bytes of room and two-byte letters, 125 stay.
        if (used > room)
            break;
        kept = next;
    }
    return part.left(kept) + suffix;
}

std::optional<QString> overlongNameIn(const QString &path)
{
    // Skipping empty parts drops the one before a leading slash.
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts)) {
        if (encodedNameSize(name) > MaxFileNameBytes)
            return name;
    }
    return std::nullopt;
}

qsizetype encodedNameSize(QStringView text)
{
    return QFile::encodeName(text.toString()).size();
}
