// What the user is told when an export cannot be written, and the questions before one is: the
// file concerned, and what is wrong in terms a user can act on. Nothing is ever changed or written
// when one of the failures is shown. The viewer and the command-line companion tell the same
// failures in the same words, so the texts live below both.
#pragma once

#include "AnalysisText.h"
#include "GifWriter.h"
#include "SafeSave.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <system_error>

QString saveFailureText(const SaveError &error);
QString gifFailureText(const QString &path, const GifError &error);
// The screen could not be copied, so no picture of the chart was made.
QString screenCopyFailureText(const QString &path);
QString analysisTextFailureText(const QString &path, const TextEncodeError &error);
// The question before a chart picture replaces a file whose name the dialog did not show: the
// chosen name with ".gif" appended.
QString replaceAppendedQuestion(const QString &path);
// The question before a save dialog when the folder for exports is missing: where the name would
// have gone, where it goes instead, and whether the folder should be created now.
QString createResultsQuestion(const QString &results, const QString &name, const QString &instead);
// The folder for exports could not be created, for the system's reason `error`.
QString folderCreationFailureText(const QString &folder, std::error_code error);
// No file can be written in the folder, for the system's reason `systemError` (an errno value).
QString folderNotWritableText(const QString &folder, int systemError);
// What a file that a save must never write into is to the program.
enum class KeptFileRole {
    Input,      // a result file that the companion's run reads
    Shown,      // the result file shown in the viewer
    Compared,   // one of the files of a comparison
    Output,     // another file that the same run writes
    Catalogued, // a file of the catalogue that a save lists
};
// The save to `target` is refused: it leads (by a link, or as the same file) to `kept`.
QString sameFileText(const QString &target, const QString &kept, KeptFileRole role);
// Files that a save must never write into, and what they are.
struct KeptFiles {
    QStringList paths;
    KeptFileRole role = KeptFileRole::Input;
};
// Why `target` may not be written: it is, by its identity, one of `kept`; nothing when it may.
std::optional<QString> keptFileProblem(const QString &target, const KeptFiles &kept);
// A name typed in a file dialog, of a file or a folder on the path, that no file system takes.
QString fileNameTooLongText(const QString &name);

class QCoreApplication;

// Lets the toolkit give its own texts (dialog buttons, the reasons a file cannot be written) in
// Russian, the language of every message here; without them it speaks English.
void installToolkitTranslation(QCoreApplication &application);
