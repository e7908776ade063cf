// The key byte of the result files and the scrambling that the test program applies.
#pragma once

#include <string>
#include <string_view>

// One key byte. The decoder takes any but CR and LF: a plain line break must never scramble to the
// zero byte that ends a file's content.
class ScrambleKey {
public:
    constexpr explicit ScrambleKey(unsigned char byte)
        : byte_(static_cast<char>(byte))
    {
    }
    // The key the program is built with (TALLYSCOPE_SCRAMBLE_KEY), which the build refuses to be
    // 0, 7, 10 or 13.
    static constexpr ScrambleKey configured() { return ScrambleKey(TALLYSCOPE_SCRAMBLE_KEY); }

    constexpr char byte() const { return byte_; }
    friend constexpr bool operator==(ScrambleKey, ScrambleKey) = default;

private:
    char byte_;
};

static_assert(ScrambleKey::configured().byte() != '\r' && ScrambleKey::configured().byte() != '\n');

// Every byte XOR the key: how the test program writes a result file, and its own inverse.
std::string scramble(std::string_view plain, ScrambleKey key = ScrambleKey::configured());
