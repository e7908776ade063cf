#include "InputList.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t BlockSize = std::size_t(1) << 16;
// Blocks are numbered in the upper half of a place: 65,536 blocks, 4 GiB of names.
constexpr std::size_t MostBlocks = std::size_t(1) << 16;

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
    // A name starts a block where it would reach the block's end: so every name begins at an
    // offset below BlockSize, and one longer than a block (a whole path given on Windows with
    // backslashes) has a block of its own.
    if (blocks_.empty() || blocks_.back().size() + std::size_t(utf8.size()) >= BlockSize) {
        Q_ASSERT(blocks_.size() < MostBlocks);
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(BlockSize, std::size_t(utf8.size())));
    }
    std::string &block = blocks_.back();
    places_.push_back(std::uint32_t((blocks_.size() - 1) << 16 | block.size()));
    block.append(utf8.constData(), std::size_t(utf8.size()));
}

QString InputList::operator[](qsizetype index) const
{
    const auto folder = std::prev(std::upper_bound(folders_.begin(), folders_.end(), index,
                                                   [](qsizetype at, const Folder &f) { return at < f.first; }));
    if (const auto odd = unusual_.find(index); odd != unusual_.end())
        return folder->prefix + odd->second;
    const std::uint32_t place = places_[std::size_t(index)];
    const std::string &block = blocks_[place >> 16];
    const std::size_t begin = place & (BlockSize - 1);
    const bool nextHere = std::size_t(index) + 1 < places_.size() && places_[std::size_t(index) + 1] >> 16 == place >> 16;
    const std::size_t end = nextHere ? (places_[std::size_t(index) + 1] & (BlockSize - 1)) : block.size();
    return folder->prefix + QString::fromUtf8(block.data() + begin, qsizetype(end - begin));
}
