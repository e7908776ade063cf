// What the user is told by the two "Save" commands: the file concerned, and what went wrong in
// terms a user can act on. Nothing is ever written when one of the failures is shown.
#pragma once

#include "AnalysisText.h"
#include "GifWriter.h"
#include "SafeSave.h"

#include <QString>

QString saveFailureText(const SaveError &error);
QString gifFailureText(const QString &path, const GifError &error);
// The screen could not be copied, so no picture of the chart was made.
QString screenCopyFailureText(const QString &path);
QString analysisTextFailureText(const QString &path, const TextEncodeError &error);
// The question before a chart picture replaces a file whose name the dialog did not show: the
// chosen name with ".gif" appended.
QString replaceAppendedQuestion(const QString &path);
