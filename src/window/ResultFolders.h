// Where the viewer looks for result files and proposes its exports. A program with a "Data"
// folder beside it is a portable one (built, or unpacked from the portable folder): "Data" and
// "Results" are beside it. Any other, such as one installed in /usr/bin where no user may write,
// uses "Tallyscope/Data" and "Tallyscope/Results" in the user's documents folder. Nothing here
// creates a folder; whether one exists is asked of `exists` (isFolder: the file system), so
// that the rules can be checked from tables.
#pragma once

#include <QString>

#include <functional>

struct ResultFolders {
    QString data;
    QString results;
    friend bool operator==(const ResultFolders &, const ResultFolders &) = default;
};

using FolderExists = std::function<bool(const QString &folder)>;

// `programFolder` and `documentsFolder` are absolute, with or without a closing "/"; the folders
// given back have none.
ResultFolders resultFolders(const QString &programFolder, const QString &documentsFolder, const FolderExists &exists);

// `folder` itself where it exists, else the nearest folder above it that does ("/" at the last).
QString nearestExistingFolder(const QString &folder, const FolderExists &exists);

// The file system's own answer: whether a folder is there now.
bool isFolder(const QString &folder);

// The folders of a run of the viewer: the program file's folder (AppDir), ending with "/", and where
// results are opened from and exports proposed.
struct ViewerFolders {
    QString appDir;
    ResultFolders results;
};
// The folders by the layout beside the program's folder `programFolder` and the user's documents
// folder `documentsFolder`, which exist or not as the file system says.
ViewerFolders viewerFolders(const QString &programFolder, const QString &documentsFolder);
