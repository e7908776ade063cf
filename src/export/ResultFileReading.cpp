/*
 * Loads a file into the buffer and interprets its lines; the first step that fails ends the work
 * and its failure text is returned in place of a record.
 */
#include "ResultFileReading.h"

#include "ContentKind.h"
#include "InterpretResult.h"
#include "Messages.h"

#include <QFile>

std::filesystem::path localPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::variant<ResultRecord, QString> readResultFile(DecodeBuffer &buffer, const QString &path, char decimalSeparator)
{
    if (const std::optional<ReadError> failure = buffer.load(localPath(path)))
        return readFailureText(path, *failure);
    auto interpreted = interpretResult(buffer.lines(), decimalSeparator);
    // The buffer still holds the loaded file, so the text can reflect its kind of content.
    if (const auto *failure = std::get_if<InterpretError>(&interpreted))
        return interpretFailureText(path, *failure, contentKind(buffer.rawStart(), buffer.text()));
    return std::get<ResultRecord>(std::move(interpreted));
}
