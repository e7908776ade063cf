// The holder of the last result file that was loaded: its normalised, unscrambled text.
// On any failure the holder keeps what it held before.
#pragma once

#include "ContentDecoder.h"
#include "ResultLines.h"
#include "ScrambleKey.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct ReadError {
    enum class Kind {
        CannotOpen,       // the system refused to open or read it: `cause` says why
        NotRegularFile,   // a pipe, a device or a socket, which might never end
        TooLarge,
        TooManyLines,
    };
    Kind kind;
    std::error_code cause;   // for CannotOpen: the system's error (a folder is is_a_directory)
};

class DecodeBuffer {
public:
    // `prepareLarge` readies the large pages of a large text's room (see ContentDecoder).
    explicit DecodeBuffer(LargeRoomPreparer prepareLarge = nullptr) : prepareLarge_(prepareLarge) {}

    // The largest normalised content the holder takes.
    static constexpr std::size_t MaxContentSize = 64u * 1024u * 1024u;
    // The most lines of decoded text it takes. The text area's own cost of a line (some 2.5 to
    // 6 microseconds and a few hundred bytes as laid out, the longer the line the more) bounds what
    // can be shown quickly: a file at both limits shows within 2 seconds and a few hundred MiB,
    // while a real result has a few dozen lines.
    static constexpr std::size_t MaxLineCount = 200'000;
    // How much of the file's start is kept as it lies on disk, for telling what a file that is no
    // result holds (ContentKind.h).
    static constexpr std::size_t RawStartSize = 4096;

    // Reads, cuts at the first zero byte, normalises line breaks, unscrambles and cuts at the
    // first decoded zero. Replaces the held text only on success.
    // `key` is the one the file was scrambled with.
    std::optional<ReadError> load(const std::filesystem::path &path, ScrambleKey key = ScrambleKey::configured());
    // The same, from bytes already in memory (the file's whole content).
    std::optional<ReadError> loadBytes(std::string_view fileContent, ScrambleKey key = ScrambleKey::configured());

    std::string_view text() const { return text_.view(); }
    // The first bytes of the file, before anything was cut, normalised or unscrambled.
    const std::string &rawStart() const { return rawStart_; }
    ResultLines lines() const { return ResultLines(text(), lineStarts_); }

private:
    LargeRoomPreparer prepareLarge_;
    DecodedText text_;
    std::vector<std::size_t> lineStarts_;   // of the lines after the first
    std::string rawStart_;
};
