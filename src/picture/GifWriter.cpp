#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr int CodeSize = 8;   // the alphabet of a 256-entry table
constexpr int ClearCode = 1 << CodeSize;
constexpr int EndCode = ClearCode + 1;
constexpr int FirstFreeCode = EndCode + 1;
// The last code is never given out: the table is cleared when it would be, as giflib does.
constexpr int LastCode = 4095;
constexpr int SubBlockSize = 255;

GifError failure(const char *step, int code)
{
    const char *text = GifErrorString(code);
    return GifError{QString::fromLatin1(step), code, text ? QString::fromLatin1(text) : QString()};
}

void appendLittleEndian16(QByteArray &bytes, int value)
{
    bytes += char(value & 0xFF);
    bytes += char(value >> 8);
}

// The end of the run of `value` that starts at `from`, eight indices at a time.
const std::uint8_t *runEnd(const std::uint8_t *from, const std::uint8_t *end, std::uint8_t value)
{
    const std::uint64_t repeated = 0x0101010101010101u * value;
    for (; end - from >= 8; from += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, from, 8);
        if (const std::uint64_t differing = eight ^ repeated; differing != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return from + std::countr_zero(differing) / 8;
            else
                return from + std::countl_zero(differing) / 8;
        }
    }
    while (from != end && *from == value)
        ++from;
    return from;
}

// Codes packed low bits first into whole bytes, each as wide as the table's next free code needs.
class CodePacker {
public:
    explicit CodePacker(std::vector<std::uint8_t> &out)
        : out_(out)
    {
    }

    // `freeCode` is the table's next free code as the code is put out, which widens the codes
    // after it once it no longer fits.
    void put(int code, int freeCode)
    {
        bits_ |= std::uint64_t(code) << count_;
        count_ += width_;
        while (count_ >= 8) {
            out_.push_back(std::uint8_t(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
        if (freeCode >= 1 << width_ && width_ < 12)
            ++width_;
    }

    void restart() { width_ = CodeSize + 1; }

    void flush()
    {
        if (count_ > 0)
            out_.push_back(std::uint8_t(bits_));
        bits_ = 0;
        count_ = 0;
    }

private:
    std::vector<std::uint8_t> &out_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    int width_ = CodeSize + 1;
};

// The codes given out so far, each found by its string: the code of its first part and its last
// index. Open addressing over a table small enough to stay in the fastest cache, at a load of
// under a half with all codes given out.
class CodeTable {
public:
    static constexpr std::size_t Slots = 8192;

    // `storage` holds the table: Slots entries, whatever they hold.
    explicit CodeTable(std::uint32_t *storage)
        : slots_(storage)
    {
        clear();
    }

    // The code of the string `key`, or -1 where it has none yet.
    int find(std::uint32_t key) const
    {
        for (std::size_t at = slotOf(key);; at = (at + 1) % Slots) {
            const std::uint32_t slot = slots_[at];
            if (slot >> CodeBits == key)
                return int(slot & CodeMask);
            if (slot == Empty)
                return -1;
        }
    }

    void add(std::uint32_t key, int code)
    {
        std::size_t at = slotOf(key);
        while (slots_[at] != Empty)
            at = (at + 1) % Slots;
        slots_[at] = key << CodeBits | std::uint32_t(code);
    }

    void clear() { std::fill_n(slots_, Slots, Empty); }

private:
    // A slot holds the key above the code; no key and code come to all ones, as the last code is
    // never given out.
    static constexpr int CodeBits = 12;
    static constexpr std::uint32_t CodeMask = (1u << CodeBits) - 1;
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;

    static std::size_t slotOf(std::uint32_t key) { return (key * 0x9E3779B1u) >> 19; }

    std::uint32_t *slots_;
};

} // namespace

std::variant<QByteArray, GifError> GifWriter::encode(const IndexedPicture &picture)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF
        || picture.indices.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return failure("size check", E_GIF_ERR_DATA_TOO_BIG);

    codes_.clear();
    CodePacker packer(codes_);
    table_.resize(CodeTable::Slots);
    CodeTable table(table_.data());
    // Strings of one index repeated: the codes of each index's, by length. A code of the table
    // either is one (its length and index kept here) or has another index in it; a single index is
    // one of length 1. The longer ones of an index are only ever made one longer than the longest,
    // so that each index has them of every length up to its longest.
    runLength_.assign(std::size_t(LastCode) + 1, 0);
    runIndex_.resize(std::size_t(LastCode) + 1);
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i) {
        runLength_[std::size_t(i)] = 1;
        runIndex_[std::size_t(i)] = std::uint8_t(i);
        runCodes_[std::size_t(i)].assign(1, std::uint16_t(i));
    }
    int freeCode = FirstFreeCode;
    packer.put(ClearCode, freeCode);
    const auto clearTable = [&] {
        packer.put(ClearCode, freeCode);
        packer.restart();
        freeCode = FirstFreeCode;
        table.clear();
        for (std::vector<std::uint16_t> &codes : runCodes_)
            codes.resize(1);
    };

    const std::uint8_t *index = picture.indices.data();
    const std::uint8_t *const end = index + picture.indices.size();
    int current = *index++;
    while (index != end) {
        const std::uint8_t pixel = *index;
        if (runLength_[std::size_t(current)] != 0 && runIndex_[std::size_t(current)] == pixel) {
            // A run of the index the current string repeats: the table's strings of it are
            // followed as far as they go without a lookup, which is where the strings the table
            // finds are, and the one longer is the only new one it makes.
            const std::uint8_t *const runEnds = runEnd(index, end, pixel);
            std::vector<std::uint16_t> &codes = runCodes_[pixel];
            std::size_t length = runLength_[std::size_t(current)];
            std::size_t left = std::size_t(runEnds - index);
            while (left > 0) {
                const std::size_t step = std::min(left, codes.size() - length);
                length += step;
                left -= step;
                current = codes[length - 1];
                if (left == 0)
                    break;
                packer.put(current, freeCode);
                if (freeCode >= LastCode) {
                    clearTable();
                } else {
                    codes.push_back(std::uint16_t(freeCode));
                    runLength_[std::size_t(freeCode)] = std::uint16_t(length + 1);
                    runIndex_[std::size_t(freeCode)] = pixel;
                    ++freeCode;
                }
                current = pixel;
                length = 1;
                --left;
            }
            index = runEnds;
            continue;
        }
        const std::uint32_t key = std::uint32_t(current) << 8 | pixel;
        ++index;
        if (const int code = table.find(key); code >= 0) {
            current = code;
            continue;
        }
        packer.put(current, freeCode);
        if (freeCode >= LastCode) {
            clearTable();
        } else {
            runLength_[std::size_t(freeCode)] = 0;
            table.add(key, freeCode++);
        }
        current = pixel;
    }
    packer.put(current, freeCode);
    packer.put(EndCode, freeCode);
    packer.flush();

    QByteArray bytes;
    bytes.reserve(qsizetype(13 + 3 * IndexedPicture::PaletteSize + 11 + codes_.size() + codes_.size() / SubBlockSize + 3));
    bytes += "GIF87a";
    appendLittleEndian16(bytes, picture.width);
    appendLittleEndian16(bytes, picture.height);
    // A global table of 2^8 entries, 8 bits per primary colour, unsorted; background entry 0, no
    // aspect ratio.
    bytes += char(0xF7);
    bytes += char(0);
    bytes += char(0);
    for (const QRgb entry : picture.palette) {
        bytes += char(qRed(entry));
        bytes += char(qGreen(entry));
        bytes += char(qBlue(entry));
    }
    bytes += ',';
    appendLittleEndian16(bytes, 0);
    appendLittleEndian16(bytes, 0);
    appendLittleEndian16(bytes, picture.width);
    appendLittleEndian16(bytes, picture.height);
    bytes += char(0);   // no local table, not interlaced
    bytes += char(CodeSize);
    for (std::size_t at = 0; at < codes_.size(); at += SubBlockSize) {
        const std::size_t length = std::min<std::size_t>(SubBlockSize, codes_.size() - at);
        bytes += char(length);
        bytes.append(reinterpret_cast<const char *>(codes_.data() + at), qsizetype(length));
    }
    bytes += char(0);
    bytes += ';';
    return bytes;
}

std::variant<QByteArray, GifError> encodeGif(const IndexedPicture &picture)
{
    return GifWriter().encode(picture);
}
