/*
 * Registers the .ttf files beside the program in name order; one that fails is logged and skipped,
 * and a missing folder adds nothing.
 */
#include "BundledFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void addBundledFonts()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) == -1)
            qWarning("The font %s could not be added", qPrintable(folder.filePath(name)));
    }
}
