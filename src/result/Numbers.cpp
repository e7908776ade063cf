#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view withoutLeadingSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view withoutTrailingSpaces(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The digits must be the whole rest of the text. `limit` bounds the magnitude; the running value
// stops growing past it, so no digit string overflows.
std::optional<std::uint64_t> digitsValue(std::string_view digits, int base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = base == 16 ? hexDigitValue(c) : (isDigit(c) ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<std::string_view> hexDigitsAfterPrefix(std::string_view text)
{
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return text.substr(prefix.size());
    }
    return std::nullopt;
}

// Length of the run of decimal digits at the start of `text`.
std::size_t digitRun(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return n;
}

// Whether a nonzero number written as from_chars reads it ([-]digits[.digits][e[+|-]digits]) lies
// below 1 in magnitude. Decided from the digits alone, since no wider floating type reads the same
// on every platform, and exact for any length of digits and exponent.
bool belowOne(std::string_view number)
{
    if (number.starts_with('-'))
        number.remove_prefix(1);
    const std::size_t e = number.find('e');
    const std::string_view mantissa = number.substr(0, e);
    std::string_view exponent = e == std::string_view::npos ? std::string_view() : number.substr(e + 1);
    const std::size_t point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);

    // The power of ten of the leading nonzero digit, before the exponent; within a line's length.
    std::int64_t power = 0;
    if (const std::size_t first = integer.find_first_not_of('0'); first != std::string_view::npos)
        power = static_cast<std::int64_t>(integer.size() - first) - 1;
    else
        power = -static_cast<std::int64_t>(fraction.find_first_not_of('0')) - 1;

    const bool negativeExponent = exponent.starts_with('-');
    if (negativeExponent || exponent.starts_with('+'))
        exponent.remove_prefix(1);
    // An exponent far beyond any line's length decides alone, so it is held there.
    constexpr std::int64_t ExponentCap = 1'000'000;
    std::int64_t exponentValue = 0;
    for (const char c : exponent)
        exponentValue = std::min(exponentValue * 10 + (c - '0'), ExponentCap);
    return power + (negativeExponent ? -exponentValue : exponentValue) < 0;
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    text = withoutLeadingSpaces(text);
    if (const auto hexDigits = hexDigitsAfterPrefix(text)) {
        const auto value = digitsValue(*hexDigits, 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = digitsValue(text, 10, limit);
    if (!magnitude)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<double> parseFloat(std::string_view text, char decimalSeparator)
{
    text = withoutTrailingSpaces(withoutLeadingSpaces(text));

    // The accepted text, rewritten for from_chars: no "+" sign and a point as separator.
    std::string normalised;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-')
            normalised += '-';
        ++at;
    }
    const std::size_t integerDigits = digitRun(text.substr(at));
    if (integerDigits == 0)
        return std::nullopt;
    normalised += text.substr(at, integerDigits);
    at += integerDigits;

    if (at < text.size() && text[at] == decimalSeparator) {
        const std::size_t fractionDigits = digitRun(text.substr(at + 1));
        if (fractionDigits == 0)
            return std::nullopt;
        normalised += '.';
        normalised += text.substr(at + 1, fractionDigits);
        at += 1 + fractionDigits;
    }

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        normalised += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            normalised += text[at++];
        const std::size_t exponentDigits = digitRun(text.substr(at));
        if (exponentDigits == 0)
            return std::nullopt;
        normalised += text.substr(at, exponentDigits);
        at += exponentDigits;
    }

    if (at != text.size())
        return std::nullopt;

    double value = 0;
    const char *end = normalised.data() + normalised.size();
    const auto [stop, error] = std::from_chars(normalised.data(), end, value);
    if (error == std::errc() && stop == end)
        return value;
    // Out of a double's range: a magnitude too small to hold is that number rounded (to zero),
    // one too large is no number the chart could place.
    if (error == std::errc::result_out_of_range && belowOne(normalised))
        return normalised.starts_with('-') ? -0.0 : 0.0;
    return std::nullopt;
}
