// The command line of the companion: its options, their defaults, and what makes a line wrong.
// Parsed before any application object exists, so that a wrong line costs no start of the toolkit.
#pragma once

#include "ExportOptions.h"

#include <QString>
#include <QStringList>

#include <variant>

// What the companion prints and ends with instead of working: the help, the version, or why the
// line cannot be used (then `usage` is set and the text goes to the error stream).
struct CommandLineAnswer {
    QString text;
    bool usage = false;
};

// `arguments` as the program received them, its own name first. `cores` and `decimal` are the
// defaults of --jobs and --decimal; relative output paths are taken from `currentFolder`.
std::variant<ExportOptions, CommandLineAnswer> parseCommandLine(const QStringList &arguments, int cores, QChar decimal,
                                                                const QString &currentFolder);
