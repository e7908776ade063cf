#include "SystemDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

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

std::optional<QString> chosenPath(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> SystemDialogs::openFile(QWidget *parent, const OpenDialogSettings &settings)
{
    QFileDialog dialog(parent, settings.title);
    // The platform's own dialogs refuse, in open mode, a name of a file that does not exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name is taken as it stands, whether or not the file exists; reading it then says why.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    startAt(dialog, settings.initialFolder, settings.fileName);
    return chosenPath(dialog);
}

std::optional<QString> SystemDialogs::saveFile(QWidget *parent, const SaveDialogSettings &settings)
{
    QFileDialog dialog(parent, settings.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);   // looks and behaves like the open dialog
    dialog.setIconProvider(&icons_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
    dialog.setSizeGripEnabled(true);
    if (!settings.filter.isEmpty()) {
        // The entry reads as its description alone; the mask after it only selects the files.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(settings.filter);
    }
    startAt(dialog, settings.initialFolder, settings.fileName);
    return chosenPath(dialog);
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
