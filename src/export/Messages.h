// What the user is told when a result file cannot be shown or an export cannot be written: the
// file concerned, and what is wrong in terms a user can act on. Nothing is ever changed or written
// when one of the failures is shown. The viewer and the command-line companion tell the same
// failures in the same words, so the texts live below both.
#pragma once

#include "AnalysisText.h"
#include "DecodeBuffer.h"
#include "GifWriter.h"
#include "InterpretResult.h"
#include "SafeSave.h"

#include <QString>

QString readFailureText(const QString &path, const ReadError &error);
QString interpretFailureText(const QString &path, const InterpretError &error);

QString saveFailureText(const SaveError &error);
QString gifFailureText(const QString &path, const GifError &error);
// The screen could not be copied, so no picture of the chart was made.
QString screenCopyFailureText(const QString &path);
QString analysisTextFailureText(const QString &path, const TextEncodeError &error);
// The question before a chart picture replaces a file whose name the dialog did not show: the
// chosen name with ".gif" appended.
QString replaceAppendedQuestion(const QString &path);
// A name typed in a file dialog, of a file or a folder on the path, that no file system takes.
QString fileNameTooLongText(const QString &name);
