// The key byte of the result files and the scrambling that the test program applies.
// The key is fixed when the program is built (TALLYSCOPE_SCRAMBLE_KEY); it is never 0, 7, 10 or 13.
#pragma once

#include <string>
#include <string_view>

inline constexpr char ScrambleKey = static_cast<char>(TALLYSCOPE_SCRAMBLE_KEY);

// Every byte XOR the key: how the test program writes a result file, and its own inverse.
std::string scramble(std::string_view plain);
