#include "SystemDialogs.h"

#include "ExportNames.h"
#include "OtherNamedFiles.h"
#include "ReportFieldsDialog.h"
#include "SaveMessages.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QSettings>

namespace {

// The platform's file dialog, except that a name no file system takes is told instead of being
// refused without a word, and that the open dialogs offer the files whose names Qt cannot read.
class FileDialog : public QFileDialog {
public:
    // `icons` must outlive the dialog.
    FileDialog(QWidget *parent, const QString &title, const QByteArray &state, QAbstractFileIconProvider &icons)
        : QFileDialog(parent, title)
    {
        setIconProvider(&icons);
        // The platform's own dialogs refuse, in open mode, a name of a file that does not exist;
        // this one looks and behaves the same for opening and saving.
        setOption(QFileDialog::DontUseNativeDialog);
        // A typed name is taken as it stands, whether or not the file exists; reading it then says why.
        setFileMode(QFileDialog::AnyFile);
        setSizeGripEnabled(true);
        restoreState(state);
    }

    void accept() override
    {
        if (othersChosen_) {
            QDialog::accept();
            return;
        }
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            if (const std::optional<QString> overlong = overlongNameIn(chosen.constFirst())) {
                QMessageBox::warning(this, windowTitle(), fileNameTooLongText(*overlong));
                return;
            }
        }
        QFileDialog::accept();
    }

    // Lists below the dialog's own list the files it leaves out, whose names are not UTF-8; the
    // user may choose among them instead, as many as `mode` lets.
    void offerOtherNamedFiles(QAbstractItemView::SelectionMode mode)
    {
        others_ = new OtherNamedFiles(mode, this);
        auto *grid = qobject_cast<QGridLayout *>(layout());
        grid->addWidget(others_, grid->rowCount(), 0, 1, grid->columnCount());
        others_->showFolder(directory().absolutePath());
        connect(this, &QFileDialog::directoryEntered, others_, &OtherNamedFiles::showFolder);
        connect(others_, &OtherNamedFiles::choiceChanged, this, [this] { othersChosen_ = !others_->chosen().isEmpty(); });
        // A choice in the dialog's own list takes over from one below it.
        connect(this, &QFileDialog::currentChanged, others_, [this] {
            if (othersChosen_)
                others_->clearChoice();
        });
        connect(others_, &OtherNamedFiles::fileActivated, this, &FileDialog::accept);
    }

    // The files chosen: in the dialog's own list, or in the one below it.
    QStringList chosenFiles() const { return othersChosen_ ? others_->chosen() : selectedFiles(); }

private:
    OtherNamedFiles *others_ = nullptr;
    bool othersChosen_ = false;
};

// A folder below a file: no folder, and so no settings file, can ever be made there.
const QString NowhereToWrite = QStringLiteral("/dev/null/nothing");

// The folder and the name box start from the settings separately, so that an empty name opens
// the folder with nothing typed, and a full path proposes both.
void startAt(QFileDialog &dialog, const QString &initialFolder, const QString &fileName)
{
    if (!initialFolder.isEmpty())
        dialog.setDirectory(initialFolder);
    if (fileName.isEmpty())
        return;
    const QFileInfo name(fileName);
    if (name.isAbsolute())
        dialog.setDirectory(name.absolutePath());
    dialog.selectFile(name.fileName());
}

// The chosen path, or nothing when the user cancels; what the dialog remembers goes to `state`.
std::optional<QString> chosenPath(FileDialog &dialog, QByteArray &state)
{
    const int answer = dialog.exec();
    state = dialog.saveState();
    const QStringList chosen = dialog.chosenFiles();
    if (answer != QDialog::Accepted || chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

} // namespace

SystemDialogs::SystemDialogs()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, NowhereToWrite);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, NowhereToWrite);
}

std::optional<QString> SystemDialogs::openFile(QWidget *parent, const OpenDialogSettings &settings)
{
    FileDialog dialog(parent, settings.title, fileDialogState_, icons_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    startAt(dialog, settings.initialFolder, settings.fileName);
    dialog.offerOtherNamedFiles(QAbstractItemView::SingleSelection);
    return chosenPath(dialog, fileDialogState_);
}

std::optional<QStringList> SystemDialogs::openFiles(QWidget *parent, const OpenDialogSettings &settings)
{
    FileDialog dialog(parent, settings.title, fileDialogState_, icons_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    startAt(dialog, settings.initialFolder, settings.fileName);
    dialog.offerOtherNamedFiles(QAbstractItemView::ExtendedSelection);
    const int answer = dialog.exec();
    fileDialogState_ = dialog.saveState();
    const QStringList chosen = dialog.chosenFiles();
    if (answer != QDialog::Accepted || chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> SystemDialogs::openFolder(QWidget *parent, const OpenDialogSettings &settings)
{
    FileDialog dialog(parent, settings.title, fileDialogState_, icons_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    startAt(dialog, settings.initialFolder, settings.fileName);
    const int answer = dialog.exec();
    fileDialogState_ = dialog.saveState();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> SystemDialogs::saveFile(QWidget *parent, const SaveDialogSettings &settings)
{
    FileDialog dialog(parent, settings.title, fileDialogState_, icons_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
    if (!settings.filter.isEmpty()) {
        // The entry reads as its description alone; the mask after it only selects the files.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(settings.filter);
    }
    startAt(dialog, settings.initialFolder, settings.fileName);
    return chosenPath(dialog, fileDialogState_);
}

void SystemDialogs::showFailure(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}

bool SystemDialogs::askYesNo(QWidget *parent, const QString &title, const QString &question)
{
    // No is the default button: Enter pressed without reading changes nothing.
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

UnsavedChoice SystemDialogs::askSaveChanges(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Enter pressed without reading keeps the text; Escape and the frame's close button change nothing.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChoice::Save;
    if (box.clickedButton() == discard)
        return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

std::optional<ReportFieldsAnswer> SystemDialogs::askReportFields(QWidget *parent, const ReportFieldsAnswer &proposed)
{
    ReportFieldsDialog dialog(proposed, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

bool SystemDialogs::choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    // The document is printed whole: it has a page or two.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void SystemDialogs::showPrintPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog preview(&printer, parent);
    // Large enough to read a page; the toolkit's own size shows it as a thumbnail.
    if (parent)
        preview.resize(parent->window()->size() * 0.9);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&paint](QPrinter *target) { paint(*target); });
    preview.exec();
}
