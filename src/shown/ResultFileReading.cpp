#include "ResultFileReading.h"

#include "ContentKind.h"
#include "InterpretResult.h"
#include "LocalFileNames.h"
#include "ReadingMessages.h"

#include <QFile>

std::filesystem::path localPath(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows names are UTF-16; narrowed to the ANSI code page, a name outside it would open
    // another file or none.
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(localFileName(path).toStdString());
#endif
}

std::variant<ResultRecord, QString> readResultFile(DecodeBuffer &buffer, const QString &path, char decimalSeparator,
                                                   ScrambleKey key)
{
    if (const std::optional<ReadError> failure = buffer.load(localPath(path), key))
        return readFailureText(path, *failure);
    auto interpreted = interpretResult(buffer.lines(), decimalSeparator);
    if (const auto *failure = std::get_if<InterpretError>(&interpreted))
        return interpretFailureText(path, *failure, contentKind(buffer.rawStart(), buffer.text()));
    return std::get<ResultRecord>(std::move(interpreted));
}
