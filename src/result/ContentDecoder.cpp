#include "ContentDecoder.h"

#include "ScrambleKey.h"

ContentDecoder::ContentDecoder(std::size_t maxContentSize)
    : maxContentSize_(maxContentSize)
{
}

bool ContentDecoder::feed(std::string_view bytes)
{
    for (const char byte : bytes) {
        if (byte == '\0') {
            contentEnded_ = true;
            break;
        }
        if (pendingCr_) {
            pendingCr_ = false;
            emit('\r');
            emit('\n');
            if (byte == '\n')
                continue;
        }
        if (byte == '\r') {
            pendingCr_ = true;
        } else if (byte == '\n') {
            emit('\r');
            emit('\n');
        } else {
            emit(byte);
        }
    }
    return !contentEnded_ && !tooLarge();
}

void ContentDecoder::finish()
{
    if (pendingCr_) {
        pendingCr_ = false;
        emit('\r');
        emit('\n');
    }
}

void ContentDecoder::emit(char normalised)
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
