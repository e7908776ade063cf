#include "TakenNames.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

// Of a cryptographic hash, whose bits are evenly spread whatever the names have in common, so
// that two names share a hash only by the chance the header speaks of. Over the text's UTF-16
// units, which tell every two names apart.
std::uint64_t hashOf(const QString &name)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(name.utf16()), name.size() * qsizetype(sizeof(char16_t))));
    std::uint64_t bits = 0;
    std::memcpy(&bits, hash.resultView().data(), sizeof bits);
    return bits;
}

} // namespace

// At most four fifths of the slots are used, so that a look-up passes few others.
TakenNames::TakenNames(std::size_t most)
    : hashes_(most + most / 4 + 1, 0)
    , files_(hashes_.size(), -1)
{
}

std::optional<int> TakenNames::holder(const QString &name) const
{
    const std::int32_t file = files_[slotOf(hashOf(name))];
    if (file < 0)
        return std::nullopt;
    return file;
}

void TakenNames::take(const QString &name, int file)
{
    const std::uint64_t hash = hashOf(name);
    const std::size_t slot = slotOf(hash);
    hashes_[slot] = hash;
    files_[slot] = file;
}

// The slot that holds `hash`, or the free one where it would go.
std::size_t TakenNames::slotOf(std::uint64_t hash) const
{
    // The upper half of the hash spread over the slots.
    std::size_t at = std::size_t((hash >> 32) * hashes_.size() >> 32);
    while (files_[at] >= 0 && hashes_[at] != hash)
        at = at + 1 == hashes_.size() ? 0 : at + 1;
    return at;
}
