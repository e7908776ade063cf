// Answers the main window's dialogs in place of a person: every file dialog with one path, and
// keeps what a failure message would have told, so that a benchmark can tell a failed load.
#pragma once

#include "UserDialogs.h"

class AnsweringDialogs : public UserDialogs {
public:
    explicit AnsweringDialogs(QString path) : path_(std::move(path)) {}

    std::optional<QString> openFile(QWidget *, const OpenDialogSettings &) override { return path_; }
    std::optional<QString> saveFile(QWidget *, const SaveDialogSettings &) override { return path_; }
    void showFailure(QWidget *, const QString &title, const QString &text) override { failure_ = title + ": " + text; }

    // What the last failure message said; empty when there was none.
    const QString &failure() const { return failure_; }

private:
    QString path_;
    QString failure_;
};
