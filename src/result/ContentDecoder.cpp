#include "ContentDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>

namespace {

// The bytes looked at together: plain loops over a block this size, which compilers run as a few
// vector instructions, with one branch a block rather than one a byte.
constexpr std::size_t Block = 32;
using BlockWords = std::array<std::uint64_t, Block / sizeof(std::uint64_t)>;

// Whether any byte of a block of flags is set.
bool anySet(const unsigned char (&flags)[Block])
{
    BlockWords words;
    std::memcpy(words.data(), flags, Block);
    std::uint64_t any = 0;
    for (const std::uint64_t word : words)
        any |= word;
    return any != 0;
}

// Calls `visit` with the index of each set byte of a block of flags, each 0 or 1, in order: the
// flags a word at a time, each set bit found by counting zeros, whatever the byte order.
template <typename Visit>
void forEachSet(const unsigned char (&flags)[Block], Visit visit)
{
    constexpr bool littleEndian = std::endian::native == std::endian::little;
    BlockWords words;
    std::memcpy(words.data(), flags, Block);
    for (std::size_t word = 0; word < words.size(); ++word) {
        for (std::uint64_t bits = words[word]; bits != 0;) {
            const int bit = littleEndian ? std::countr_zero(bits) : 63 - std::countl_zero(bits);
            visit(word * sizeof(std::uint64_t) + std::size_t(littleEndian ? bit / 8 : 7 - bit / 8));
            bits &= ~(std::uint64_t(1) << bit);
        }
    }
}

// Whether `at` starts `pattern` repeated, 8 bytes at a time.
bool startsWord(std::string_view bytes, std::size_t at, std::uint64_t pattern)
{
    std::uint64_t word;
    if (at + sizeof word > bytes.size())
        return false;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word == pattern;
}

// Whether `byte` ends a run of plain content: the zero that ends the content, the two line-break
// bytes, and the key, which decodes to the zero that ends the text.
bool endsRun(unsigned char byte, unsigned char key)
{
    return byte == 0 || byte == '\r' || byte == '\n' || byte == key;
}

// Flags the bytes of the block at `in` that end a run; whether there is any.
bool blockEndsRun(const unsigned char *in, unsigned char key)
{
    unsigned char ends[Block];
    for (std::size_t k = 0; k < Block; ++k)
        ends[k] = static_cast<unsigned char>(-int(in[k] == 0) | -int(in[k] == '\r') | -int(in[k] == '\n') | -int(in[k] == key));
    return anySet(ends);
}

// The first byte from `at` on that ends a run, or `size`.
std::size_t plainEnd(const unsigned char *in, std::size_t at, std::size_t size, unsigned char key)
{
    while (at + Block <= size && !blockEndsRun(in + at, key))
        at += Block;
    while (at < size && !endsRun(in[at], key))
        ++at;
    return at;
}

std::uint64_t wordOf(const char (&eight)[9])
{
    std::uint64_t word;
    std::memcpy(&word, eight, sizeof word);
    return word;
}

} // namespace

ContentDecoder::ContentDecoder(std::size_t maxContentSize, ScrambleKey key, LargeRoomPreparer prepareLarge)
    : maxContentSize_(maxContentSize)
    , key_(key.byte())
    , prepareLarge_(prepareLarge)
{
    // Neither line-break byte may decode to zero (see ScrambleKey).
    assert(key_ != '\r' && key_ != '\n');
}

std::size_t ContentDecoder::room() const
{
    return decodedEnded_ || tooLarge() ? 0 : maxContentSize_ - normalisedSize_;
}

void ContentDecoder::makeRoom(std::size_t count)
{
    if (capacity_ - written_ >= count)
        return;
    // Past what was reserved only where line breaks grow the content: by half again at least, so
    // that growing stays linear.
    const std::size_t capacity = std::max(written_ + count, capacity_ + capacity_ / 2);
    TextRoom grown = newTextRoom(capacity, prepareLarge_);
    if (written_ > 0)
        std::memcpy(grown.get(), decoded_.get(), written_);
    decoded_ = std::move(grown);
    capacity_ = capacity;
}

TextRoom newTextRoom(std::size_t capacity, LargeRoomPreparer prepareLarge)
{
    if (!prepareLarge || capacity < LargePageSize)
        return TextRoom(static_cast<char *>(::operator new(capacity)));
    TextRoom room(static_cast<char *>(::operator new(capacity, std::align_val_t(LargePageSize))), TextRoomRelease{true});
    prepareLarge(room.get(), capacity / LargePageSize * LargePageSize);
    return room;
}

std::span<char> ContentDecoder::pieceRoom(std::size_t count)
{
    if (capacity_ == written_)
        makeRoom(count);
    return std::span<char>(decoded_.get() + written_, std::min(count, capacity_ - written_));
}

bool ContentDecoder::feedInPlace(std::size_t count)
{
    return feed(std::string_view(decoded_.get() + written_, count));
}

DecodedText ContentDecoder::takeText()
{
    DecodedText text{std::move(decoded_), written_};
    capacity_ = written_ = 0;
    return text;
}

// The decoded text's line breaks are the plain bytes CR ^ key and LF ^ key side by side: no other
// byte and no normalised line break decodes to CR or LF, since the key is none of 0, CR, LF and the
// two bytes' difference. So a pair lies within one call's bytes, found as a CR followed by an LF
// there, or is split between the text so far and the first byte of a call. Blocks are tested for
// pairs all at once and looked into only where they hold one.
std::size_t ContentDecoder::decodePlain(std::string_view bytes, std::size_t at)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto key = static_cast<unsigned char>(key_);
    const auto decodedCr = static_cast<unsigned char>('\r' ^ key);
    const auto decodedLf = static_cast<unsigned char>('\n' ^ key);
    const std::size_t keptEnd = at + std::min(bytes.size() - at, room());
    makeRoom(keptEnd - at);
    char *out = decoded_.get() + written_;
    if (at < keptEnd && written_ > 0 && decoded_[written_ - 1] == '\r' && in[at] == decodedLf)
        lineStarts_.push_back(written_ + 1);

    std::size_t i = at;
    // Whole blocks while the byte after the block is kept too, for the pair that it may end.
    for (; i + Block < keptEnd; i += Block) {
        if (blockEndsRun(in + i, key))
            break;
        unsigned char pairEnds[Block];
        char decoded[Block];
        // Gathered as the flags are made: read back from them, it would wait for their stores.
        unsigned char anyPair = 0;
        for (std::size_t k = 0; k < Block; ++k) {
            decoded[k] = static_cast<char>(in[i + k] ^ key);
            pairEnds[k] = static_cast<unsigned char>((in[i + k] == decodedCr) & (in[i + k + 1] == decodedLf));
            anyPair |= pairEnds[k];
        }
        std::memcpy(out + (i - at), decoded, Block);
        // The line after a pair starts two characters after its CR.
        const std::size_t nextLine = written_ + (i - at) + 2;
        if (anyPair != 0)
            forEachSet(pairEnds, [&](std::size_t k) { lineStarts_.push_back(nextLine + k); });
    }
    // The rest byte by byte: the block that holds the run's end, or less than a block.
    for (; i < keptEnd; ++i) {
        const unsigned char byte = in[i];
        if (endsRun(byte, key))
            break;
        out[i - at] = static_cast<char>(byte ^ key);
        if (byte == decodedCr && i + 1 < keptEnd && in[i + 1] == decodedLf)
            lineStarts_.push_back(written_ + (i - at) + 2);
    }
    written_ += i - at;
    // Past the size limit or the decoded zero, the plain bytes are only counted.
    if (i == keptEnd)
        i = plainEnd(in, i, bytes.size(), key);
    normalisedSize_ += i - at;
    return i;
}

bool ContentDecoder::feed(std::string_view bytes)
{
    // Four CR LF pairs or eight lone LFs in one word: files of nothing else are taken a word at a time.
    static const std::uint64_t CrLfPairs = wordOf("\r\n\r\n\r\n\r\n");
    static const std::uint64_t LoneLfs = wordOf("\n\n\n\n\n\n\n\n");
    std::size_t at = 0;
    while (at < bytes.size() && !contentEnded_) {
        if (pendingCr_) {
            pendingCr_ = false;
            if (bytes[at] == '\n')
                ++at;
            putLineBreaks(1, bytes, at);
            continue;
        }
        at = decodePlain(bytes, at);
        if (at == bytes.size())
            break;
        const char byte = bytes[at++];
        if (byte == '\0') {
            contentEnded_ = true;
        } else if (byte == '\r') {
            // A lone CR and a CR LF pair are both one line break; a CR that ends the piece waits
            // for the next, which may start with its LF.
            if (at == bytes.size()) {
                pendingCr_ = true;
                continue;
            }
            std::size_t count = 1;
            if (bytes[at] == '\n') {
                ++at;
                // Pairs in a row at once: a file may be nothing else.
                for (; startsWord(bytes, at, CrLfPairs); at += 8)
                    count += 4;
                for (; at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n'; at += 2)
                    ++count;
            }
            putLineBreaks(count, bytes, at);
        } else if (byte == '\n') {
            // Lone LFs in a row at once, likewise.
            std::size_t count = 1;
            for (; startsWord(bytes, at, LoneLfs); at += 8)
                count += 8;
            for (; at < bytes.size() && bytes[at] == '\n'; ++at)
                ++count;
            putLineBreaks(count, bytes, at);
        } else {
            // The key, which decodes to the zero that ends the text; the size still counts it.
            ++normalisedSize_;
            decodedEnded_ = true;
        }
    }
    return !contentEnded_ && !tooLarge();
}

void ContentDecoder::finish()
{
    if (pendingCr_) {
        pendingCr_ = false;
        std::string_view none;
        std::size_t at = 0;
        putLineBreaks(1, none, at);
    }
}

void ContentDecoder::putLineBreaks(std::size_t count, std::string_view &bytes, std::size_t &unread)
{
    // Only the pairs within the size limit are kept; the size counts them all.
    const std::size_t kept = std::min(count, room() / 2);
    normalisedSize_ += 2 * count;
    // Pointers into different arrays are ordered by std::less alone.
    const std::less<const char *> before;
    const char *const unreadAt = bytes.data() + unread;
    const bool inRoom = unread < bytes.size() && !before(unreadAt, decoded_.get())
        && before(unreadAt, decoded_.get() + capacity_);
    if (inRoom && before(unreadAt, decoded_.get() + written_ + 2 * kept)) {
        moved_.assign(bytes.substr(unread));
        bytes = moved_;
        unread = 0;
    }
    makeRoom(2 * kept);
    char *out = decoded_.get() + written_;
    const char cr = static_cast<char>('\r' ^ key_);
    const char lf = static_cast<char>('\n' ^ key_);
    for (std::size_t i = 0; i < kept; ++i) {
        out[2 * i] = cr;
        out[2 * i + 1] = lf;
    }
    written_ += 2 * kept;
}
