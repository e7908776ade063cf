#include "InputList.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t BlockSize = std::size_t(1) << 16;
// Blocks are numbered in the upper half of a place: 65,536 blocks, 4 GiB of names.
constexpr std::size_t MostBlocks = std::size_t(1) << 16;
// Names kept whole, every this many, from which the ones after them are made again.
constexpr qsizetype GroupSize = 16;

// A length, seven bits a byte, the lowest first; the top bit says that more follow.
void appendLength(std::string &to, std::size_t length)
{
    for (; length >= 0x80; length >>= 7)
        to += char(0x80 | (length & 0x7F));
    to += char(length);
}

std::size_t lengthAt(const std::string &block, std::size_t &at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = std::uint8_t(block[at++]);
        length |= std::size_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return length;
    }
}

} // namespace

void InputList::append(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const QStringView prefix = QStringView(path).first(nameStart);
    const QStringView name = QStringView(path).sliced(nameStart);
    if (folders_.empty() || folders_.back().prefix != prefix)
        folders_.push_back({prefix.toString(), size()});

    QByteArray utf8 = name.toUtf8();
    if (QString::fromUtf8(utf8) != name) {
        unusual_.emplace(size(), name.toString());
        utf8.clear();
    }
    const bool startsGroup = count_ % GroupSize == 0;
    const std::string_view bytes(utf8.constData(), std::size_t(utf8.size()));
    const std::size_t shared
        = startsGroup ? 0 : std::size_t(std::mismatch(last_.begin(), last_.end(), bytes.begin(), bytes.end()).first - last_.begin());
    std::string entry;
    appendLength(entry, shared);
    appendLength(entry, bytes.size() - shared);
    entry.append(bytes.substr(shared));
    // An entry starts a block where it would reach the block's end: so every entry begins at an
    // offset below BlockSize, and one longer than a block (a whole path given on Windows with
    // backslashes) has a block of its own.
    if (blocks_.empty() || blocks_.back().size() + entry.size() >= BlockSize) {
        Q_ASSERT(blocks_.size() < MostBlocks);
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(BlockSize, entry.size()));
    }
    std::string &block = blocks_.back();
    if (startsGroup)
        groupPlaces_.push_back(std::uint32_t((blocks_.size() - 1) << 16 | block.size()));
    block += entry;
    last_.assign(bytes);
    ++count_;
}

QString InputList::operator[](qsizetype index) const
{
    const auto folder = std::prev(std::upper_bound(folders_.begin(), folders_.end(), index,
                                                   [](qsizetype at, const Folder &f) { return at < f.first; }));
    if (const auto odd = unusual_.find(index); odd != unusual_.end())
        return folder->prefix + odd->second;
    const std::uint32_t place = groupPlaces_[std::size_t(index / GroupSize)];
    std::size_t block = place >> 16;
    std::size_t at = place & (BlockSize - 1);
    std::string name;
    for (qsizetype i = index - index % GroupSize;; ++i) {
        if (at == blocks_[block].size()) {
            ++block;
            at = 0;
        }
        const std::string &bytes = blocks_[block];
        const std::size_t shared = lengthAt(bytes, at);
        const std::size_t rest = lengthAt(bytes, at);
        name.resize(shared);
        name.append(bytes, at, rest);
        at += rest;
        if (i == index)
            return folder->prefix + QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
}
