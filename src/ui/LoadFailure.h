// What the user is told when a result file cannot be shown: the file, and what is wrong with it
// in terms a user can act on.
#pragma once

#include "DecodeBuffer.h"
#include "InterpretResult.h"

#include <QString>

QString readFailureText(const QString &path, const ReadError &error);
QString interpretFailureText(const QString &path, const InterpretError &error);
