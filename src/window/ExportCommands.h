// The export commands a window offers, whatever it exports: the save dialog it keeps for the run,
// the names it proposes, the writing of what it saves through the safe save, and the printing of
// its report. Every failure is told to the user in a message titled with the window's caption.
#pragma once

#include "DialogSettings.h"
#include "PagedDocument.h"
#include "SaveMessages.h"
#include "UserDialogs.h"

#include <QImage>
#include <QString>

#include <optional>

class QByteArray;
class QPrinter;
class QWidget;

class ExportCommands {
public:
    // The dialogs and messages show over `window`; `dialogs` and `window` must outlive the commands.
    ExportCommands(UserDialogs &dialogs, QWidget &window);

    // The save dialog's settings, kept from one export to the next: what a command does not set
    // carries over from its last use.
    const SaveDialogSettings &saveDialog() const { return saveDialog_; }

    // The proposed full path of an export of `exportStem` + `suffix` in `resultsFolder`, as
    // proposedExportPath makes it.
    QString proposedPath(const QString &resultsFolder, const QString &exportStem, const QString &suffix);
    // The save dialog titled `dialogTitle`, proposing `proposedPath`. With a `filter` the dialog
    // takes it and starts in the proposed path's folder; without one it keeps its filter and
    // starts where it was left. The chosen path; nothing when the user cancels.
    std::optional<QString> askPath(const QString &dialogTitle, const QString &proposedPath,
                                   const std::optional<QString> &filter = std::nullopt);
    // askPath for a GIF picture, then the path it is written to (gifPathFor): nothing when the
    // user cancels or declines.
    std::optional<QString> askGifPath(const QString &dialogTitle, const QString &proposedPath);

    // Writes the file whole or not at all, never into one of the `kept` files (the files the
    // window shows or was made of). Whether it was written.
    bool write(const QString &path, const QByteArray &bytes, const KeptFiles &kept);
    // Writes `picture` as a GIF of its most used colours, as write does. Whether it was written.
    bool writeGif(const QString &path, const QImage &picture, const KeptFiles &kept);
    // Tells the user that a command failed.
    void tellFailure(const QString &text);

    // "Print": `document` on paper through the system's print dialog over `printer`; printed to a
    // file, never into one of the `kept` files. The job is named after `proposedFile`, which
    // "Print to file" proposes (printDocument).
    void print(QPrinter &printer, const PagedDocument &document, const KeptFiles &kept, const QString &proposedFile);
    // "Preview": the pages as `printer` would print them, printable from there as by print.
    void preview(QPrinter &printer, const PagedDocument &document, const KeptFiles &kept, const QString &proposedFile);

private:
    UserDialogs &dialogs_;
    QWidget &window_;
    SaveDialogSettings saveDialog_;
};
