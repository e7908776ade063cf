// A result file read for showing: the step that the viewer's "Data" and the command-line
// companion share, with the same messages for what cannot be shown.
#pragma once

#include "DecodeBuffer.h"
#include "LocalFileNames.h"
#include "ResultRecord.h"

#include <QString>

#include <variant>

// Loads the file at `path` into `buffer` and interprets its lines with `decimalSeparator`: the
// record, or what the user is told about the file. A file that cannot be read leaves the buffer
// as it was. `key` is the one the file was scrambled with.
std::variant<ResultRecord, QString> readResultFile(DecodeBuffer &buffer, const QString &path, char decimalSeparator,
                                                   ScrambleKey key = ScrambleKey::configured());
