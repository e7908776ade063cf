#include "DecodeBuffer.h"

#include "ContentDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#ifdef _WIN32
#include <share.h>
#endif

namespace {

constexpr std::size_t ReadPieceSize = 256 * 1024;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file for reading bytes. Windows takes the name as UTF-16, since its paths hold wchar_t,
// so that a name in any script opens, and denies other programs write access while it is read;
// POSIX takes the name's bytes as they are and has no such denial.
File openForReading(const std::filesystem::path &path)
{
#ifdef _WIN32
    return File(_wfsopen(path.c_str(), L"rb", _SH_DENYWR));
#else
    return File(std::fopen(path.c_str(), "rb"));
#endif
}

ReadError cannotOpen(int systemError)
{
    return ReadError{ReadError::Kind::CannotOpen, std::error_code(systemError, std::generic_category())};
}

// Ends the decoding and replaces `text` with its result, unless the content was too large or
// has too many lines.
std::optional<ReadError> finishInto(ContentDecoder &decoder, DecodedText &text, std::vector<std::size_t> &lineStarts)
{
    decoder.finish();
    if (decoder.tooLarge())
        return ReadError{ReadError::Kind::TooLarge, {}};
    if (ResultLines::countIn(decoder.decodedSoFar(), decoder.lineBreaks()) > DecodeBuffer::MaxLineCount)
        return ReadError{ReadError::Kind::TooManyLines, {}};
    text = decoder.takeText();
    lineStarts = decoder.takeLineStarts();
    return std::nullopt;
}

} // namespace

std::optional<ReadError> DecodeBuffer::load(const std::filesystem::path &path, ScrambleKey key)
{
    // Opening a folder for reading succeeds on some systems and then reads nothing, which would
    // look like an empty result file; a pipe or a device would keep the window waiting for bytes
    // that may never come.
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (std::filesystem::is_directory(status))
        return cannotOpen(EISDIR);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return ReadError{ReadError::Kind::NotRegularFile, {}};

    errno = 0;
    const File file = openForReading(path);
    if (!file)
        return cannotOpen(errno);

    ContentDecoder decoder(MaxContentSize, key, prepareLarge_);
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    // A byte more than the file holds, for the read that finds its end.
    if (!sizeError)
        decoder.reserve(std::size_t(std::min<std::uintmax_t>(size, MaxContentSize)) + 1);
    // Each piece is read straight into the text's room and decoded where it lies, while it is
    // still in the processor's cache: pieces large enough that a large file takes few reads.
    // Lines are counted as the text grows, so that a file of too many lines is refused within
    // the piece that passes the limit, as one too large is, rather than read to its end.
    std::string rawStart;
    for (;;) {
        const std::span<char> piece = decoder.pieceRoom(ReadPieceSize);
        const std::size_t got = std::fread(piece.data(), 1, piece.size(), file.get());
        if (std::ferror(file.get()))
            return cannotOpen(errno);
        if (rawStart.empty())
            rawStart.assign(piece.data(), std::min(got, RawStartSize));
        const bool more = decoder.feedInPlace(got) && got == piece.size();
        if (decoder.lineBreaks() > MaxLineCount)
            return ReadError{ReadError::Kind::TooManyLines, {}};
        if (!more)
            break;
    }
    if (std::optional<ReadError> failure = finishInto(decoder, text_, lineStarts_))
        return failure;
    rawStart_ = std::move(rawStart);
    return std::nullopt;
}

std::optional<ReadError> DecodeBuffer::loadBytes(std::string_view fileContent, ScrambleKey key)
{
    ContentDecoder decoder(MaxContentSize, key, prepareLarge_);
    // In pieces, as a file is read, so that too many lines are refused as soon.
    for (std::size_t at = 0; at < fileContent.size(); at += ReadPieceSize) {
        const bool more = decoder.feed(fileContent.substr(at, ReadPieceSize));
        if (decoder.lineBreaks() > MaxLineCount)
            return ReadError{ReadError::Kind::TooManyLines, {}};
        if (!more)
            break;
    }
    if (std::optional<ReadError> failure = finishInto(decoder, text_, lineStarts_))
        return failure;
    rawStart_ = fileContent.substr(0, RawStartSize);
    return std::nullopt;
}
