// Which file a path leads to, whatever name, symbolic link or hard link it is reached by: what
// decides whether a save would write into a file that must stay as it is (one that is read, shown
// or written by the same command). Names cannot decide it, since links lead elsewhere.
#pragma once

#include <QString>
#include <QStringList>

#include <compare>
#include <cstdint>
#include <optional>

// The file itself: its device and inode, on Windows its volume's serial number and its file index.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;

    friend auto operator<=>(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of the file at `path`, links followed; none where nothing (or a dangling link)
// stands there or it cannot be looked at.
std::optional<FileIdentity> fileIdentity(const QString &path);

// The index of the first of `files` that `target` is, by identity; none where it is none of them
// or nothing stands at `target`.
std::optional<qsizetype> sameFileIn(const QString &target, const QStringList &files);

// Where a save at `path` lands: its symbolic links followed, even where the last one leads to no
// file yet, the result absolute and without "." or "..". The path itself, made so, where no
// link stands at it.
QString savedPlace(const QString &path);
