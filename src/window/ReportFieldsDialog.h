// The small dialog that "Report" and "Print" show before the report is made: the organisation,
// the psychologist and the conclusion (several lines), each of which may stay empty, and
// «Запомнить», which keeps them for later runs too. Every field has its access letter; Tab moves
// on from the conclusion too, Enter in a one-line field or Ctrl+Enter anywhere goes on, Escape
// cancels.
#pragma once

#include "UserDialogs.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class ReportFieldsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportFieldsDialog(const ReportFieldsAnswer &proposed, QWidget *parent = nullptr);

    ReportFieldsAnswer answer() const;

private:
    QLineEdit *organisation_;
    QLineEdit *psychologist_;
    QPlainTextEdit *conclusion_;
    QCheckBox *remember_;
};

// The dialog's title.
inline const QString ReportFieldsTitle = QStringLiteral("Поля отчета");
