// The file dialogs' icons and type names by an entry's kind alone, folder or file. The toolkit's
// own provider looks every entry up in the MIME database, one pattern match after another, on the
// user-interface thread: a folder of 20,000 result files then took seconds to list.
#pragma once

#include <QAbstractFileIconProvider>

class PlainFileIcons : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};
