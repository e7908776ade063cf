#include "ContentDecoder.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

ContentDecoder::ContentDecoder(std::size_t maxContentSize, ScrambleKey key)
    : maxContentSize_(maxContentSize)
    , key_(key.byte())
{
    // Neither line-break byte may decode to zero (see ScrambleKey).
    assert(key_ != '\r' && key_ != '\n');
    runEnders_[0] = runEnders_['\r'] = runEnders_['\n'] = true;
    runEnders_[static_cast<unsigned char>(key_)] = true;
}

namespace {

// Whether any of the eight bytes of `word` is `byte` (the classic test for a zero byte, applied
// to the word with `byte` taken out).
constexpr bool holdsByte(std::uint64_t word, unsigned char byte)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    const std::uint64_t x = word ^ (Ones * byte);
    return ((x - Ones) & ~x & Highs) != 0;
}

} // namespace

// Eight bytes at a time while none of them can end the run, then byte by byte.
std::size_t ContentDecoder::plainEnd(std::string_view bytes, std::size_t at) const
{
    std::size_t end = at;
    for (std::uint64_t word; end + sizeof word <= bytes.size(); end += sizeof word) {
        std::memcpy(&word, bytes.data() + end, sizeof word);
        if (holdsByte(word, 0) || holdsByte(word, '\r') || holdsByte(word, '\n')
            || holdsByte(word, static_cast<unsigned char>(key_)))
            break;
    }
    while (end < bytes.size() && !runEnders_[static_cast<unsigned char>(bytes[end])])
        ++end;
    return end;
}

// A CR LF pair stays as it is in the normalised content, so it is part of the run like any plain
// byte.
std::size_t ContentDecoder::runEnd(std::string_view bytes, std::size_t at) const
{
    std::size_t end = plainEnd(bytes, at);
    while (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
        end += 2;
        // Pairs in a row are taken here, plain bytes again eight at a time.
        if (end < bytes.size() && !runEnders_[static_cast<unsigned char>(bytes[end])])
            end = plainEnd(bytes, end);
    }
    return end;
}

bool ContentDecoder::feed(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && !contentEnded_) {
        if (pendingCr_) {
            pendingCr_ = false;
            putLineBreaks();
            if (bytes[at] == '\n') {
                ++at;
                continue;
            }
        }
        // Most of a file is plain characters and CR LF pairs: take them as one run rather than
        // one by one.
        const std::size_t end = runEnd(bytes, at);
        putRun(bytes.substr(at, end - at));
        if (end == bytes.size())
            break;
        const char byte = bytes[end];
        at = end + 1;
        if (byte == '\0') {
            contentEnded_ = true;
        } else if (byte == '\r') {
            // A CR with its LF stayed in the run, so this one is lone, unless it ends the piece
            // and its LF comes with the next.
            if (at == bytes.size())
                pendingCr_ = true;
            else
                putLineBreaks();
        } else if (byte == '\n') {
            // Lone LFs in a row at once: a file may be nothing else.
            const std::size_t end = std::min(bytes.find_first_not_of('\n', at), bytes.size());
            putLineBreaks(1 + end - at);
            at = end;
        } else {
            put(byte);
        }
    }
    return !contentEnded_ && !tooLarge();
}

void ContentDecoder::finish()
{
    if (pendingCr_) {
        pendingCr_ = false;
        putLineBreaks();
    }
}

void ContentDecoder::put(char normalised)
{
    ++normalisedSize_;
    // The size limit counts the whole normalised content, also the part after a decoded zero.
    if (decodedEnded_ || tooLarge())
        return;
    const char decoded = static_cast<char>(normalised ^ key_);
    if (decoded == '\0')
        decodedEnded_ = true;
    else
        decoded_.push_back(decoded);
}

void ContentDecoder::putLineBreaks(std::size_t count)
{
    // Only the pairs within the size limit are kept; the size counts them all.
    const std::size_t room = decodedEnded_ || tooLarge() ? 0 : (maxContentSize_ - normalisedSize_) / 2;
    normalisedSize_ += 2 * count;
    const std::size_t start = decoded_.size();
    decoded_.resize(start + 2 * std::min(count, room));
    for (std::size_t at = start; at < decoded_.size(); at += 2) {
        decoded_[at] = static_cast<char>('\r' ^ key_);
        decoded_[at + 1] = static_cast<char>('\n' ^ key_);
    }
}

void ContentDecoder::putRun(std::string_view run)
{
    // The run holds no key byte, so none of it decodes to zero.
    const std::size_t room = decodedEnded_ || tooLarge() ? 0 : maxContentSize_ - normalisedSize_;
    normalisedSize_ += run.size();
    const std::size_t taken = std::min(run.size(), room);
    const std::size_t start = decoded_.size();
    decoded_.resize(start + taken);
    char *out = decoded_.data() + start;
    const char *in = run.data();
    // The key in a local: a member could be changed through `out`, and be read again per byte.
    const char key = key_;
    for (std::size_t i = 0; i < taken; ++i)
        out[i] = static_cast<char>(in[i] ^ key);
}
