// A temporary folder whose entries' names may hold any bytes, as files copied from a Windows
// machine are named in Windows-1251.
#pragma once

#include "LocalFileNames.h"
#include "ResultFileReading.h"

#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

// Removed whole at the end, which QTemporaryDir alone cannot do: it lists the entries through
// Qt's names, which lead to no file where the bytes are not UTF-8.
struct AnyNameFolder : QTemporaryDir {
    ~AnyNameFolder()
    {
        std::error_code failure;
        std::filesystem::remove_all(localPath(path()), failure);
    }
    // The path of the entry named by these bytes, as the program carries it.
    QString pathOfBytes(const QByteArray &name) const { return fileNameFromLocal(localPath(path()) / name.toStdString()); }
};

// "Результат.krp" as a Windows machine names it, in Windows-1251.
inline const QByteArray Windows1251FileName("\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2.krp");
// The name as terminalText shows it.
inline const QString Windows1251FileNameShown = QStringLiteral("\\xD0\\xE5\\xE7\\xF3\\xEB\\xFC\\xF2\\xE0\\xF2.krp");
