// Dialogs that a test, benchmark or fuzz target answers in place of the user, so that no command
// ever waits for a person.
#pragma once

#include "UserDialogs.h"

#include <QApplication>

#include <QPrinter>

#include <deque>
#include <functional>
#include <vector>

// Answers each open, folder and save dialog with the next queued path (a dialog of many files with the
// next queued list), an empty one cancelling (as does an empty queue), and each yes-or-no
// question with the next queued answer (none: no), and each question about unsaved changes
// likewise (none: cancel); keeps what every dialog was shown with, every question asked and every
// failure message told. A print dialog is answered by the next queued
// answer, which may set the printer up and says whether to print (none: cancel); a preview is
// counted, and with `previewPrint` set it is printed from, as its own print dialog would,
// `previewPrint` setting the printer up and saying whether to print. The report's fields are
// answered with the next queued answer, an empty one cancelling; with none queued, as proposed.
class AnsweringDialogs : public UserDialogs {
public:
    struct Failure {
        QString title;
        QString text;
        bool pointerBusy = false;   // whether an override pointer was set while it was shown
    };

    std::deque<QString> openAnswers;
    std::vector<OpenDialogSettings> openShown;
    std::deque<QStringList> openManyAnswers;   // an empty list cancels
    std::vector<OpenDialogSettings> openManyShown;
    std::deque<QString> folderAnswers;
    std::vector<OpenDialogSettings> folderShown;
    std::deque<QString> saveAnswers;
    std::vector<SaveDialogSettings> saveShown;
    std::deque<bool> questionAnswers;
    std::vector<QString> questions;
    std::deque<UnsavedChoice> unsavedAnswers;   // none: "Отмена"
    std::vector<QString> unsavedQuestions;
    std::vector<Failure> failures;
    std::deque<std::function<bool(QPrinter &)>> printAnswers;
    int printShown = 0;
    int previewShown = 0;
    std::function<bool(QPrinter &)> previewPrint;
    std::deque<std::optional<ReportFieldsAnswer>> fieldsAnswers;
    std::vector<ReportFieldsAnswer> fieldsShown;   // what each fields dialog proposed

    std::optional<QString> openFile(QWidget *, const OpenDialogSettings &settings) override
    {
        openShown.push_back(settings);
        return nextPath(openAnswers);
    }
    std::optional<QStringList> openFiles(QWidget *, const OpenDialogSettings &settings) override
    {
        openManyShown.push_back(settings);
        if (openManyAnswers.empty())
            return std::nullopt;
        const QStringList answer = openManyAnswers.front();
        openManyAnswers.pop_front();
        return answer.isEmpty() ? std::nullopt : std::optional<QStringList>(answer);
    }
    std::optional<QString> openFolder(QWidget *, const OpenDialogSettings &settings) override
    {
        folderShown.push_back(settings);
        return nextPath(folderAnswers);
    }
    std::optional<QString> saveFile(QWidget *, const SaveDialogSettings &settings) override
    {
        saveShown.push_back(settings);
        return nextPath(saveAnswers);
    }
    void showFailure(QWidget *, const QString &title, const QString &text) override
    {
        failures.push_back({title, text, QApplication::overrideCursor() != nullptr});
    }
    bool askYesNo(QWidget *, const QString &, const QString &question) override
    {
        questions.push_back(question);
        if (questionAnswers.empty())
            return false;
        const bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }
    UnsavedChoice askSaveChanges(QWidget *, const QString &, const QString &question) override
    {
        unsavedQuestions.push_back(question);
        if (unsavedAnswers.empty())
            return UnsavedChoice::Cancel;
        const UnsavedChoice answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }

    std::optional<ReportFieldsAnswer> askReportFields(QWidget *, const ReportFieldsAnswer &proposed) override
    {
        fieldsShown.push_back(proposed);
        if (fieldsAnswers.empty())
            return proposed;
        const std::optional<ReportFieldsAnswer> answer = fieldsAnswers.front();
        fieldsAnswers.pop_front();
        return answer;
    }
    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        ++printShown;
        if (printAnswers.empty())
            return false;
        const auto answer = printAnswers.front();
        printAnswers.pop_front();
        return answer(printer);
    }
    void showPrintPreview(QWidget *, QPrinter &printer, const std::function<void(QPrinter &)> &paint) override
    {
        ++previewShown;
        if (previewPrint && previewPrint(printer))
            paint(printer);
    }

private:
    static std::optional<QString> nextPath(std::deque<QString> &answers)
    {
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};
