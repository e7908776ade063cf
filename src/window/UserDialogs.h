// Everything the windows ask or tell the user in a modal dialog. The program shows the system's
// dialogs; a test answers in their place, so that no command ever waits for a person.
#pragma once

#include "DialogSettings.h"
#include "ReportFields.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The answers to the question before changes would be dropped.
enum class UnsavedChoice { Save, Discard, Cancel };

// The report's fields as asked for, and whether they are to be kept for later runs («Запомнить»).
struct ReportFieldsAnswer {
    ReportFields fields;
    bool remember = false;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // The chosen full path, or nothing when the user cancels. A typed name of a file that does
    // not exist is accepted as chosen.
    virtual std::optional<QString> openFile(QWidget *parent, const OpenDialogSettings &settings) = 0;
    // The chosen files' full paths, as many as the user chose, or nothing when the user cancels.
    virtual std::optional<QStringList> openFiles(QWidget *parent, const OpenDialogSettings &settings) = 0;
    // The chosen folder's full path, or nothing when the user cancels.
    virtual std::optional<QString> openFolder(QWidget *parent, const OpenDialogSettings &settings) = 0;
    // The chosen full path, or nothing when the user cancels.
    virtual std::optional<QString> saveFile(QWidget *parent, const SaveDialogSettings &settings) = 0;
    // Tells the user that a command failed; returns when the user has read it.
    virtual void showFailure(QWidget *parent, const QString &title, const QString &text) = 0;
    // Asks the user a yes-or-no question; true for yes. Where no one can be asked the answer is
    // no, so a question that guards a change never lets it through unseen.
    virtual bool askYesNo(QWidget * /*parent*/, const QString & /*title*/, const QString & /*question*/)
    {
        return false;
    }
    // Asks whether changes are to be saved before they would be dropped: "Сохранить", "Не
    // сохранять" or "Отмена". Where no one can be asked the answer is "Отмена", so nothing the
    // user typed is ever dropped unseen.
    virtual UnsavedChoice askSaveChanges(QWidget * /*parent*/, const QString & /*title*/, const QString & /*question*/)
    {
        return UnsavedChoice::Cancel;
    }
    // Asks for the report's fields, starting from `proposed`: the fields and the choice, or nothing
    // when the user cancels. Where no one can be asked, the fields as proposed.
    virtual std::optional<ReportFieldsAnswer> askReportFields(QWidget * /*parent*/, const ReportFieldsAnswer &proposed)
    {
        return proposed;
    }
    // The print dialog over `printer`: true when the user chose to print, the choices then set on
    // the printer; false, the printer untouched, when the user cancels. Where no one can be asked,
    // nothing is printed.
    virtual bool choosePrinter(QWidget * /*parent*/, QPrinter & /*printer*/) { return false; }
    // The preview of the pages that `paint` draws on the printer it is given, until the user
    // closes it; a print asked for from the preview is `paint` on the printer as then set.
    virtual void showPrintPreview(QWidget * /*parent*/, QPrinter & /*printer*/,
                                  const std::function<void(QPrinter &)> & /*paint*/)
    {
    }
};
