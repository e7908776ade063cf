/*
 * Turns chosen paths into a comparison window, or into a message and a null. compareChosenFiles
 * asks for the paths and hands them to compareFiles, which checks their count, reads them and
 * checks the count again on what could be read. The catalogue window uses the same count check.
 */
#include "CompareCommand.h"

#include "BusyPointer.h"
#include "CompareWindow.h"
#include "ResultFolders.h"

#include <QFileInfo>

// Both limits are allowed: 2 and 7 pass, 1 and 8 get the message.
std::optional<QString> compareCountProblem(qsizetype count)
{
    if (count >= LeastCompared && count <= MostCompared)
        return std::nullopt;
    return QStringLiteral("Сравнить можно от %1 до %2 результатов, а выбрано %3.").arg(LeastCompared).arg(MostCompared).arg(count);
}

CompareWindow *compareChosenFiles(UserDialogs &dialogs, QPrinter &printer, ReportFieldsKeeper &reportFields, QWidget *parent,
                                  const QString &title, const QString &dataFolder, const QString &resultsFolder, char decimalSeparator)
{
    OpenDialogSettings settings;
    settings.title = QStringLiteral("Сравнение результатов по методике \"Счет по Крепелину\": от 2 до 7 файлов");
    settings.initialFolder = nearestExistingFolder(dataFolder, [](const QString &path) { return QFileInfo(path).isDir(); });
    const std::optional<QStringList> chosen = dialogs.openFiles(parent, settings);
    if (!chosen)
        return nullptr;
    return compareFiles(dialogs, printer, reportFields, parent, title, *chosen, resultsFolder, decimalSeparator);
}

CompareWindow *compareFiles(UserDialogs &dialogs, QPrinter &printer, ReportFieldsKeeper &reportFields, QWidget *parent,
                            const QString &title, const QStringList &paths, const QString &resultsFolder, char decimalSeparator)
{
    if (const std::optional<QString> problem = compareCountProblem(paths.size())) {
        dialogs.showFailure(parent, title, *problem);
        return nullptr;
    }
    ComparedFiles files;
    {
        // The block ends the busy pointer before a failure dialog can open.
        const BusyPointer busy;
        files = readComparedFiles(paths, decimalSeparator);
    }
    // Of three files with one unreadable, two are compared after a message; with two unreadable,
    // the message also says that one is too few, and no window is made.
    const std::optional<QString> tooFew = compareCountProblem(qsizetype(files.results.size()));
    if (!files.failures.isEmpty()) {
        QString text = files.failures.join(QStringLiteral("\n\n"));
        text += tooFew ? QStringLiteral("\n\n") + *tooFew
                       : QStringLiteral("\n\nСравниваются остальные результаты: %1.").arg(files.results.size());
        dialogs.showFailure(parent, title, text);
    }
    if (tooFew)
        return nullptr;
    // The window deletes itself on closing, so the caller's pointer is good only until then.
    return new CompareWindow(dialogs, printer, reportFields, files, resultsFolder, parent);
}
