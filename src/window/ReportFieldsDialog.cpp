/*
 * Builds the form for the report's fields from a proposed answer and reads an answer of the same
 * shape back from its widgets. The widgets hold the only copy of the input, so answer() gives
 * whatever stands in them at that moment, whether the dialog was accepted or not; the caller has
 * to look at the dialog's result first. The buttons and the shortcuts all end in QDialog's own
 * accept() and reject().
 */
#include "ReportFieldsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

ReportFieldsDialog::ReportFieldsDialog(const ReportFieldsAnswer &proposed, QWidget *parent)
    : QDialog(parent)
    , organisation_(new QLineEdit(proposed.fields.organisation, this))
    , psychologist_(new QLineEdit(proposed.fields.psychologist, this))
    , conclusion_(new QPlainTextEdit(proposed.fields.conclusion, this))
    , remember_(new QCheckBox(QStringLiteral("Запо&мнить для следующих запусков"), this))
{
    setWindowTitle(ReportFieldsTitle);
    organisation_->setObjectName(QStringLiteral("organisation"));
    psychologist_->setObjectName(QStringLiteral("psychologist"));
    conclusion_->setObjectName(QStringLiteral("conclusion"));
    remember_->setObjectName(QStringLiteral("remember"));
    remember_->setChecked(proposed.remember);
    // Tab leaves the conclusion as it leaves every other field; a tab is no part of a conclusion.
    conclusion_->setTabChangesFocus(true);
    // Sizes follow the font, not fixed pixels: with characters 7 pixels wide on average the field
    // is at least 420 wide.
    conclusion_->setMinimumWidth(conclusion_->fontMetrics().averageCharWidth() * 60);
    // The height is fixed at six line spacings, frame included; a longer conclusion scrolls.
    conclusion_->setFixedHeight(conclusion_->fontMetrics().lineSpacing() * 6);

    auto *form = new QFormLayout;
    const auto addRow = [&](const QString &label, QWidget *field) {
        auto *caption = new QLabel(label, this);
        // The buddy is what makes the letter after "&" in the caption move the focus to the field.
        caption->setBuddy(field);
        form->addRow(caption, field);
    };
    addRow(QStringLiteral("&Организация:"), organisation_);
    addRow(QStringLiteral("&Психолог:"), psychologist_);
    addRow(QStringLiteral("&Заключение:"), conclusion_);
    // The check box carries its access letter in its own text, so its row has an empty caption.
    form->addRow(QString(), remember_);

    auto *hint = new QLabel(QStringLiteral("Пустое поле печатается пустой строкой, чтобы вписать его от руки."), this);
    hint->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("Д&алее"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // The default button is what Enter in a one-line field presses.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the conclusion starts a new line; Ctrl+Enter goes on from anywhere.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    organisation_->setFocus();
}

ReportFieldsAnswer ReportFieldsDialog::answer() const
{
    // The texts go out as typed, untrimmed; the conclusion keeps its line breaks.
    return ReportFieldsAnswer{{organisation_->text(), psychologist_->text(), conclusion_->toPlainText()}, remember_->isChecked()};
}
