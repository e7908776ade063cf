#include "ContentDecoder.h"

#include "ScrambleKey.h"

#include <algorithm>
#include <array>

ContentDecoder::ContentDecoder(std::size_t maxContentSize)
    : maxContentSize_(maxContentSize)
{
}

namespace {

// The bytes that end a run of plain content: the zero that ends the content, the two line-break
// bytes, and the key, which decodes to the zero that ends the text.
constexpr std::array<bool, 256> runEnders()
{
    std::array<bool, 256> enders{};
    enders[0] = enders['\r'] = enders['\n'] = true;
    enders[static_cast<unsigned char>(ScrambleKey)] = true;
    return enders;
}
constexpr std::array<bool, 256> RunEnders = runEnders();

} // namespace

bool ContentDecoder::feed(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && !contentEnded_) {
        if (pendingCr_) {
            pendingCr_ = false;
            put('\r');
            put('\n');
            if (bytes[at] == '\n') {
                ++at;
                continue;
            }
        }
        // Most of a file is plain characters: take them as one run rather than one by one.
        std::size_t end = at;
        while (end < bytes.size() && !RunEnders[static_cast<unsigned char>(bytes[end])])
            ++end;
        putRun(bytes.substr(at, end - at));
        if (end == bytes.size())
            break;
        const char byte = bytes[end];
        at = end + 1;
        if (byte == '\0') {
            contentEnded_ = true;
        } else if (byte == '\r') {
            pendingCr_ = true;
        } else if (byte == '\n') {
            put('\r');
            put('\n');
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
        put('\r');
        put('\n');
    }
}

void ContentDecoder::put(char normalised)
{
    ++normalisedSize_;
    // The size limit counts the whole normalised content, also the part after a decoded zero.
    if (decodedEnded_ || tooLarge())
        return;
    const char decoded = static_cast<char>(normalised ^ ScrambleKey);
    if (decoded == '\0')
        decodedEnded_ = true;
    else
        decoded_.push_back(decoded);
}

void ContentDecoder::putRun(std::string_view run)
{
    // The run holds no key byte, so none of it decodes to zero.
    const std::size_t room = decodedEnded_ || tooLarge() ? 0 : maxContentSize_ - normalisedSize_;
    normalisedSize_ += run.size();
    const std::size_t taken = std::min(run.size(), room);
    const std::size_t start = decoded_.size();
    decoded_.resize(start + taken);
    for (std::size_t i = 0; i < taken; ++i)
        decoded_[start + i] = static_cast<char>(run[i] ^ ScrambleKey);
}
