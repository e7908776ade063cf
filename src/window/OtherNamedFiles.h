// The files of a folder that Qt's file dialog cannot list: their names are in bytes that are not
// UTF-8 (files copied from a Windows machine are named in Windows-1251), which Qt reads with
// U+FFFD in their place and then finds no file by. The open dialogs show them below their own
// list, each by its name with those bytes written out (terminalText) and as Windows-1251 reads it.
#pragma once

#include <QAbstractItemView>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

class OtherNamedFiles : public QWidget {
    Q_OBJECT
public:
    // `mode`: one file or several may be chosen.
    explicit OtherNamedFiles(QAbstractItemView::SelectionMode mode, QWidget *parent = nullptr);

    // Lists the files of `folder` whose names are not UTF-8; hidden while there are none.
    void showFolder(const QString &folder);
    // The full paths of the files chosen, as LocalFileNames.h carries them.
    QStringList chosen() const;
    void clearChoice();

signals:
    // The user chose files here, or took the choice back.
    void choiceChanged();
    // A file taken with Enter or a double click.
    void fileActivated();

private:
    QLabel *caption_;
    QListWidget *files_;
};
