// Turns a result file's bytes, fed in chunks of any size, into the decoded text: the content ends
// at the first zero byte, lone CR and lone LF become CR LF, every byte is unscrambled with the
// key, and the decoded text ends at its first zero. The work is linear in the bytes fed, so a
// file can be read piece by piece without ever being held whole.
#pragma once

#include "ScrambleKey.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class ContentDecoder {
public:
    explicit ContentDecoder(std::size_t maxContentSize, ScrambleKey key = ScrambleKey::configured());

    // Makes room for a text of `size` characters at once, so that a file of known size is not
    // copied as the text grows.
    void reserve(std::size_t size) { decoded_.reserve(size); }
    // Takes the next bytes of the file. Returns false once no further byte can matter: the
    // content has ended at a zero byte, or has grown past the size limit.
    bool feed(std::string_view bytes);
    // Ends the content; call once, after the last feed.
    void finish();

    // Whether the normalised, still scrambled content is over the limit.
    bool tooLarge() const { return normalisedSize_ > maxContentSize_; }
    // The text decoded so far; it only grows until takeText.
    std::string_view decodedSoFar() const { return decoded_; }
    std::string takeText() { return std::move(decoded_); }

private:
    void put(char normalised);
    // Emits the normalised line break CR LF `count` times.
    void putLineBreaks(std::size_t count = 1);
    // Emits bytes that are neither zero nor the key, and CR or LF only as a CR LF pair.
    void putRun(std::string_view run);
    // The first byte from `at` on that ends a run of plain content.
    std::size_t plainEnd(std::string_view bytes, std::size_t at) const;
    // Where the run of content that starts at `at` ends.
    std::size_t runEnd(std::string_view bytes, std::size_t at) const;

    std::size_t maxContentSize_;
    char key_;
    // The bytes that end a run of plain content: the zero that ends the content, the two
    // line-break bytes, and the key, which decodes to the zero that ends the text.
    std::array<bool, 256> runEnders_{};
    std::size_t normalisedSize_ = 0;
    bool pendingCr_ = false;     // a CR whose follower has not been seen yet
    bool contentEnded_ = false;  // a zero byte was seen
    bool decodedEnded_ = false;  // a byte decoded to zero
    std::string decoded_;
};
