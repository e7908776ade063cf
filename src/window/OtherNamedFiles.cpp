/*
 * Lists the regular files of one folder whose names hold bytes foreign to UTF-8, and hides the
 * whole widget while there are none. Each row keeps two forms of a file: the readable text on show
 * and, beside it, the full path that chosen() hands back. The list's own selection is the only
 * record of the choice, and its changes go out as signals.
 */
#include "OtherNamedFiles.h"

#include "LocalFileNames.h"
#include "ResultFileReading.h"
#include "TerminalText.h"
#include "Windows1251.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

OtherNamedFiles::OtherNamedFiles(QAbstractItemView::SelectionMode mode, QWidget *parent)
    : QWidget(parent)
    , caption_(new QLabel(QStringLiteral("&Файлы с именами не в UTF-8 (например, скопированные с Windows):"), this))
    , files_(new QListWidget(this))
{
    files_->setObjectName(QStringLiteral("otherNamedFiles"));
    files_->setSelectionMode(mode);
    caption_->setBuddy(files_);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption_);
    column->addWidget(files_);
    connect(files_, &QListWidget::itemSelectionChanged, this, &OtherNamedFiles::choiceChanged);
    // Enter on the current file takes it, chosen or not.
    connect(files_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Selected before the signal goes out, so that a receiver calling chosen() finds this file
        // in the answer.
        item->setSelected(true);
        emit fileActivated();
    });
    hide();
}

void OtherNamedFiles::showFolder(const QString &folder)
{
    files_->clear();
#ifndef Q_OS_WIN
    // Windows names are UTF-16, which Qt lists whole.
    std::error_code failure;
    // With an error code an unreadable folder throws nothing: the loop does not run and the list
    // stays empty and hidden.
    std::filesystem::directory_iterator entry(localPath(folder), failure);
    for (; !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        const std::string bytes = entry->path().filename().native();
        const QString name = fileNameFromLocal(QByteArray::fromStdString(bytes));
        std::error_code notFile;
        if (!hasForeignBytes(name) || !entry->is_regular_file(notFile))
            continue;
        auto *item = new QListWidgetItem(
            QStringLiteral("%1    (в Windows-1251: %2)").arg(terminalText(name), terminalText(fromWindows1251(bytes))), files_);
        // The path travels apart from the label, which is made for reading and could not be turned
        // back into a file name.
        item->setData(Qt::UserRole, fileNameFromLocal(entry->path()));
    }
#else
    Q_UNUSED(folder);
#endif
    // A directory is read in no particular order.
    files_->sortItems();
    setVisible(files_->count() > 0);
}

QStringList OtherNamedFiles::chosen() const
{
    QStringList paths;
    for (const QListWidgetItem *item : files_->selectedItems())
        paths << item->data(Qt::UserRole).toString();
    return paths;
}

void OtherNamedFiles::clearChoice()
{
    files_->clearSelection();
}
