#include "TakenNames.h"

#include <QByteArray>

#include <cstring>
#include <functional>

namespace {

constexpr std::size_t HeaderSize = 2 * sizeof(std::uint32_t);

std::string utf8Of(const QString &name)
{
    return name.toUtf8().toStdString();
}

std::uint32_t fieldAt(const std::string &names, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, names.data() + at, sizeof value);
    return value;
}

std::string_view nameAt(const std::string &names, std::size_t at)
{
    return std::string_view(names).substr(at + HeaderSize, fieldAt(names, at + sizeof(std::uint32_t)));
}

} // namespace

std::optional<int> TakenNames::holder(const QString &name) const
{
    if (slots_.empty())
        return std::nullopt;
    const std::string utf8 = utf8Of(name);
    const std::uint32_t slot = slots_[slotOf(utf8)];
    if (slot == 0)
        return std::nullopt;
    return int(fieldAt(names_, slot - 1));
}

void TakenNames::take(const QString &name, int file)
{
    // At most half the slots are used, so that a look-up passes few others.
    if (2 * (count_ + 1) > slots_.size())
        grow();
    const std::string utf8 = utf8Of(name);
    const std::uint32_t at = std::uint32_t(names_.size());
    const std::uint32_t fields[] = {std::uint32_t(file), std::uint32_t(utf8.size())};
    names_.append(reinterpret_cast<const char *>(fields), sizeof fields);
    names_ += utf8;
    slots_[slotOf(utf8)] = at + 1;
    ++count_;
}

// The slot that holds `utf8`, or the free one where it would go.
std::size_t TakenNames::slotOf(std::string_view utf8) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = std::hash<std::string_view>()(utf8) & mask;
    while (slots_[at] != 0 && nameAt(names_, slots_[at] - 1) != utf8)
        at = (at + 1) & mask;
    return at;
}

void TakenNames::grow()
{
    const std::vector<std::uint32_t> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : 2 * old.size(), 0);
    for (const std::uint32_t slot : old) {
        if (slot != 0)
            slots_[slotOf(nameAt(names_, slot - 1))] = slot;
    }
}
