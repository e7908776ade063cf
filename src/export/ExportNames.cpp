/*
 * Both rules work on the string alone and never look at the disk.
 */
#include "ExportNames.h"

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
    // One character replaces one, so the length stays: "a/b:c" becomes "a_b_c".
    for (QChar &c : part) {
        // Other_Control covers C0 (NUL included), DEL and C1.
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            c = u'_';
    }
    return part;
}
