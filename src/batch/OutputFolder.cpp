#include "OutputFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

std::optional<QString> outputFolderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("\"%1\" не папка, записывать в нее нельзя.").arg(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("Папку \"%1\" не удалось создать.").arg(folder);
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tallyscope-export-XXXXXX")));
    if (!probe.open() || probe.write("probe", 5) != 5 || !probe.flush())
        return QStringLiteral("В папку \"%1\" нельзя записывать: %2.").arg(folder, probe.errorString());
    return std::nullopt;
}
