// What the user is told when a result file cannot be shown: the file concerned, and what is wrong
// in terms a user can act on. The viewer and the command-line companion tell the same failures in
// the same words, so the texts live below both. The file is named as terminalText shows it, so
// that a name in bytes the system cannot read, or with characters a terminal acts on, is written out.
#pragma once

#include "ContentKind.h"
#include "DecodeBuffer.h"
#include "InterpretResult.h"

#include <QString>

QString readFailureText(const QString &path, const ReadError &error);
// `content` is what the file decoded to: one that is no text at all is named as such instead of
// the line that failed.
QString interpretFailureText(const QString &path, const InterpretError &error, ContentKind content);
