// The paths of a run's input files, in their order. A study may have hundreds of thousands of
// files, all kept to the end of the run, and a path of its own for each (UTF-16, a block of its
// own) took some 100 bytes a file: here the folder a run of files shares is kept once, and the
// names after it lie side by side as UTF-8 in large blocks that never move, some 4 bytes a file
// beyond the name itself. A path is made again, exactly as it was given, when it is asked for.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class InputList {
public:
    void append(const QString &path);

    qsizetype size() const { return qsizetype(places_.size()); }
    bool isEmpty() const { return places_.empty(); }
    QString operator[](qsizetype index) const;

private:
    // Files from `first` on, up to the next folder's first, are named after `prefix`: the path up
    // to and with its last '/'.
    struct Folder {
        QString prefix;
        qsizetype first = 0;
    };

    std::vector<Folder> folders_;
    // Per file, where its name begins: its block << 16 | its offset there. The name ends where the
    // next one begins in the same block, or with the block.
    std::vector<std::uint32_t> places_;
    std::vector<std::string> blocks_;
    // The few names that UTF-8 would not give back (a lone UTF-16 surrogate, which a Windows file
    // name may hold), by their file's index; their place in the blocks is empty.
    std::map<qsizetype, QString> unusual_;
};
