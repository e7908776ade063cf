// The user's dialogs as the platform shows them.
#pragma once

#include "PlainFileIcons.h"
#include "UserDialogs.h"

#include <QByteArray>

class SystemDialogs : public UserDialogs {
public:
    // The viewer writes no settings, but the toolkit's file dialogs save theirs in the user's
    // settings whenever one closes; from here on the process's user settings point where no file
    // can ever be made, so every such save fails without touching the disk.
    SystemDialogs();

    std::optional<QString> openFile(QWidget *parent, const OpenDialogSettings &settings) override;
    std::optional<QStringList> openFiles(QWidget *parent, const OpenDialogSettings &settings) override;
    std::optional<QString> openFolder(QWidget *parent, const OpenDialogSettings &settings) override;
    std::optional<QString> saveFile(QWidget *parent, const SaveDialogSettings &settings) override;
    void showFailure(QWidget *parent, const QString &title, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &title, const QString &question) override;
    UnsavedChoice askSaveChanges(QWidget *parent, const QString &title, const QString &question) override;
    std::optional<ReportFieldsAnswer> askReportFields(QWidget *parent, const ReportFieldsAnswer &proposed) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    void showPrintPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &)> &paint) override;

private:
    PlainFileIcons icons_;   // for both file dialogs, which never outlive it
    // What the file dialogs keep from one showing to the next (folders visited, view, column
    // widths), shared by both as the toolkit shares it, for the run only.
    QByteArray fileDialogState_;
};
