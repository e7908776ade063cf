/*
 * Chains loading, interpreting and wording of failures, so a caller gets either a record or a
 * finished message.
 */
#include "ResultFileReading.h"

#include "ContentKind.h"
#include "InterpretResult.h"
#include "LocalFileNames.h"
#include "ReadingMessages.h"

std::variant<ResultRecord, QString> readResultFile(DecodeBuffer &buffer, const QString &path, char decimalSeparator,
                                                   ScrambleKey key)
{
    if (const std::optional<ReadError> failure = buffer.load(localPath(path), key))
        return readFailureText(path, *failure);
    auto interpreted = interpretResult(buffer.lines(), decimalSeparator);
    // The content is classified only after interpreting fails, so a file that interprets is never
    // turned away for its kind.
    if (const auto *failure = std::get_if<InterpretError>(&interpreted))
        return interpretFailureText(path, *failure, contentKind(buffer.rawStart(), buffer.text()));
    return std::get<ResultRecord>(std::move(interpreted));
}
