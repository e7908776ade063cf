// The number rules of a result file: the counts of an interval row and the two statistics.
// Written out by hand because the standard parsers accept more than these rules allow.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Leading spaces, then a signed decimal in 32 bits or an unsigned hexadecimal ("$", "x", "X",
// "0x", "0X") of at most 32 bits taken as two's complement; nothing after the digits.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Spaces around; sign, digits with an optional `decimalSeparator` and fraction digits (digits on
// either side of the separator or on both), an optional exponent; nothing else. A magnitude too
// small for a double reads 0 whatever its exponent; one too large is refused.
std::optional<double> parseFloat(std::string_view text, char decimalSeparator);

// A mean or a deviation as a result file writes it: read with the user's `decimalSeparator` and,
// where that fails, with the other of "." and ",", so that a file written under either regional
// setting opens under both. A text with both marks, or one neither reading takes, is refused.
std::optional<double> parseStatistic(std::string_view text, char decimalSeparator);
