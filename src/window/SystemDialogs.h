// The user's dialogs as the platform shows them.
#pragma once

#include "PlainFileIcons.h"
#include "UserDialogs.h"

class SystemDialogs : public UserDialogs {
public:
    std::optional<QString> openFile(QWidget *parent, const OpenDialogSettings &settings) override;
    std::optional<QString> saveFile(QWidget *parent, const SaveDialogSettings &settings) override;
    void showFailure(QWidget *parent, const QString &title, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &title, const QString &question) override;

private:
    PlainFileIcons icons_;   // for both file dialogs, which never outlive it
};
