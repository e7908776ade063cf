// The paths of a run's input files, in their order. A study may have hundreds of thousands of
// files, all kept to the end of the run, and a path of its own for each (UTF-16, a block of its
// own) took some 100 bytes a file: here the folder a run of files shares is kept once, and the
// names after it lie side by side as UTF-8 in large blocks that never move. The files of a folder
// come sorted by name, and a study's names differ from the one before in their last few letters,
// so each name keeps only what follows the part it shares with the one before (some 7 bytes a file
// for names like "v000123.krp" instead of 15 whole). A path is made again, exactly as it was given,
// when it is asked for, from the last of every 16 names kept whole.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class InputList {
public:
    void append(const QString &path);

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    QString operator[](qsizetype index) const;

private:
    // Files from `first` on, up to the next folder's first, are named after `prefix`: the path up
    // to and with its last '/'.
    struct Folder {
        QString prefix;
        qsizetype first = 0;
    };

    std::vector<Folder> folders_;
    qsizetype count_ = 0;
    // The names in order, each as the length of the part it shares with the one before, the
    // length of the rest and the rest; the names that follow one another lie side by side, from
    // one block into the next. Every 16th name shares nothing, and where it begins is kept: its
    // block << 16 | its offset there.
    std::vector<std::uint32_t> groupPlaces_;
    std::vector<std::string> blocks_;
    std::string last_;   // the last name appended, as UTF-8
    // The few names that UTF-8 would not give back (a lone UTF-16 surrogate, which a Windows file
    // name may hold), by their file's index; their place in the blocks is empty.
    std::map<qsizetype, QString> unusual_;
};
