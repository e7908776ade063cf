// The file dialogs' icons and type names by an entry's kind alone, folder or file. The toolkit's
// own provider looks every entry up in the MIME database, one pattern match after another, on the
// user-interface thread: a folder of 20,000 result files then took seconds to list. The pictures
// are the style's own, which every desktop has (a desktop without an icon theme gives none of the
// theme's, and the dialog then complains of empty pictures on stderr).
#pragma once

#include <QFileIconProvider>

class PlainFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};
