#include "TakenNames.h"

#include <QByteArray>

#include <bit>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t BlockSize = std::size_t(1) << 16;
constexpr std::size_t HeaderSize = 2 * sizeof(std::uint32_t);

std::string utf8Of(const QString &name)
{
    return name.toUtf8().toStdString();
}

} // namespace

// At most half the slots are used, so that a look-up passes few others.
TakenNames::TakenNames(std::size_t most)
    : slots_(std::bit_ceil(2 * most + 1), 0)
{
}

std::optional<int> TakenNames::holder(const QString &name) const
{
    const std::uint32_t slot = slots_[slotOf(utf8Of(name))];
    if (slot == 0)
        return std::nullopt;
    return fileAt(slot - 1);
}

void TakenNames::take(const QString &name, int file)
{
    // A name part is at most a file name long, far less than a block.
    const std::string utf8 = utf8Of(name);
    if (blocks_.empty() || blocks_.back().size() + HeaderSize + utf8.size() > BlockSize) {
        blocks_.emplace_back();
        blocks_.back().reserve(BlockSize);
    }
    std::string &block = blocks_.back();
    const std::uint32_t place = std::uint32_t((blocks_.size() - 1) << 16 | block.size());
    const std::uint32_t fields[] = {std::uint32_t(file), std::uint32_t(utf8.size())};
    block.append(reinterpret_cast<const char *>(fields), sizeof fields);
    block += utf8;
    slots_[slotOf(utf8)] = place + 1;
}

// The slot that holds `utf8`, or the free one where it would go.
std::size_t TakenNames::slotOf(std::string_view utf8) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = std::hash<std::string_view>()(utf8) & mask;
    while (slots_[at] != 0 && nameAt(slots_[at] - 1) != utf8)
        at = (at + 1) & mask;
    return at;
}

std::string_view TakenNames::nameAt(std::uint32_t place) const
{
    const std::string &block = blocks_[place >> 16];
    const std::size_t at = place & (BlockSize - 1);
    std::uint32_t length = 0;
    std::memcpy(&length, block.data() + at + sizeof(std::uint32_t), sizeof length);
    return std::string_view(block).substr(at + HeaderSize, length);
}

int TakenNames::fileAt(std::uint32_t place) const
{
    std::uint32_t file = 0;
    std::memcpy(&file, blocks_[place >> 16].data() + (place & (BlockSize - 1)), sizeof file);
    return int(file);
}
