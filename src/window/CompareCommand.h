// The "Compare" command: two to seven result files chosen in one dialog, read as "Data" reads
// them, and compared in a window of their own. The main window's result is not touched.
#pragma once

#include "Comparison.h"
#include "UserDialogs.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

class CompareWindow;
class QPrinter;
class ReportFieldsKeeper;
class QWidget;

// Why `count` files cannot be compared; nothing when they can.
std::optional<QString> compareCountProblem(qsizetype count);

// Asks for the files in a dialog that starts in `dataFolder`, reads them and makes their window,
// not yet shown, with `parent` as its parent; tells the user, in dialogs titled `title`, of files
// that cannot be shown and of a choice that cannot be compared. Null when nothing is compared.
// The window prints on `printer` and asks for its report's fields through `reportFields`.
CompareWindow *compareChosenFiles(UserDialogs &dialogs, QPrinter &printer, ReportFieldsKeeper &reportFields, QWidget *parent,
                                  const QString &title, const QString &dataFolder, const QString &resultsFolder, char decimalSeparator);
// Reads `paths` and makes their window as compareChosenFiles does with the files chosen.
CompareWindow *compareFiles(UserDialogs &dialogs, QPrinter &printer, ReportFieldsKeeper &reportFields, QWidget *parent,
                            const QString &title, const QStringList &paths, const QString &resultsFolder, char decimalSeparator);
