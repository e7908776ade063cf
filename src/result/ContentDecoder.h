// Turns a result file's bytes, fed in chunks of any size, into the decoded text: the content ends
// at the first zero byte, lone CR and lone LF become CR LF, every byte is unscrambled with the
// key, and the decoded text ends at its first zero. The work is linear in the bytes fed, and one
// pass over them: plain bytes are tested and unscrambled a block at a time, and the decoded
// text's CR LF pairs are found as they are written, so a file can be read piece by piece
// without ever being held whole or looked at twice. A piece may be read straight into the text's
// own room and decoded where it lies, so that its bytes are never copied on their way.
#pragma once

#include "ScrambleKey.h"

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The size of a large page, which a platform may back a large text with.
inline constexpr std::size_t LargePageSize = 2 * 1024 * 1024;

// Readies the large pages from `start` on, `bytes` of them (both multiples of LargePageSize)
// before a text is read into them: the platform's own hints.
using LargeRoomPreparer = void (*)(char *start, std::size_t bytes);

// Gives a text's room back as it was taken: on a large page's boundary, or as any memory.
struct TextRoomRelease {
    bool onLargePages = false;
    void operator()(char *characters) const
    {
        if (onLargePages)
            ::operator delete(characters, std::align_val_t(LargePageSize));
        else
            ::operator delete(characters);
    }
};
using TextRoom = std::unique_ptr<char[], TextRoomRelease>;

// Memory for `capacity` characters, left unfilled. Where `prepareLarge` is given, a room of a
// large page or more starts on a large page's boundary and has its whole large pages readied by
// it; the rest, less than a page, stays as any memory is.
TextRoom newTextRoom(std::size_t capacity, LargeRoomPreparer prepareLarge);

// A decoded text, in memory that no one filled before its characters.
struct DecodedText {
    TextRoom characters;
    std::size_t size = 0;

    std::string_view view() const { return std::string_view(characters.get(), size); }
};

class ContentDecoder {
public:
    // Where `prepareLarge` is given, a text's room of a large page or more starts on a large
    // page's boundary and has its whole large pages readied by it.
    explicit ContentDecoder(std::size_t maxContentSize, ScrambleKey key = ScrambleKey::configured(),
                            LargeRoomPreparer prepareLarge = nullptr);

    // Makes room for a text of `size` characters at once, so that a file of known size is not
    // copied as the text grows.
    void reserve(std::size_t size) { makeRoom(size); }
    // Takes the next bytes of the file. Returns false once no further byte can matter: the
    // content has ended at a zero byte, or has grown past the size limit.
    bool feed(std::string_view bytes);
    // Room for the next bytes of the file at the text's end, at most `count` and at least one,
    // for feedInPlace to take: a file of known size read into it after reserve(size + 1) reads its
    // end without the text ever growing.
    std::span<char> pieceRoom(std::size_t count);
    // Takes the first `count` bytes of the last pieceRoom, decoded where they lie; as feed.
    bool feedInPlace(std::size_t count);
    // Ends the content; call once, after the last feed.
    void finish();

    // Whether the normalised, still scrambled content is over the limit.
    bool tooLarge() const { return normalisedSize_ > maxContentSize_; }
    // The text decoded so far; it only grows until takeText.
    std::string_view decodedSoFar() const { return std::string_view(decoded_.get(), written_); }
    // The CR LF pairs in decodedSoFar().
    std::size_t lineBreaks() const { return lineStarts_.size(); }
    DecodedText takeText();
    // Where each line that follows a CR LF pair of the text starts, in order.
    std::vector<std::size_t> takeLineStarts() { return std::move(lineStarts_); }

private:
    // Decodes the plain bytes from `at` on, up to the first that is not plain (the zero that ends
    // the content, CR, LF or the key, which decodes to the zero that ends the text) or the end;
    // returns where it stopped. Only what the size limit leaves room for is kept.
    std::size_t decodePlain(std::string_view bytes, std::size_t at);
    // Emits the normalised line break CR LF `count` times. Where the bytes still to decode lie in
    // the text's own room from `unread` on and the line breaks would reach them, they are moved
    // out of the way first, and `bytes` and `unread` then name them where they went.
    void putLineBreaks(std::size_t count, std::string_view &bytes, std::size_t &unread);
    // Room in the text for `count` more characters.
    void makeRoom(std::size_t count);
    // How many more normalised characters the text keeps.
    std::size_t room() const;

    std::size_t maxContentSize_;
    char key_;
    LargeRoomPreparer prepareLarge_;
    std::size_t normalisedSize_ = 0;
    bool pendingCr_ = false;     // a CR whose follower has not been seen yet
    bool contentEnded_ = false;  // a zero byte was seen
    bool decodedEnded_ = false;  // a byte decoded to zero
    std::vector<std::size_t> lineStarts_;
    // The text is the first `written_` characters; the rest is room made ahead of the writing.
    TextRoom decoded_;
    std::size_t capacity_ = 0;
    std::size_t written_ = 0;
    // Where the bytes of a piece decoded in place go once the text would reach them.
    std::string moved_;
};
