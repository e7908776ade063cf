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

// The power of ten just above the magnitude of a number: 10^(order - 1) <= |x| < 10^order. The exponent saturates far beyond any double, so that no digit string overflows it.
std::int64_t decimalOrder(std::string_view integerDigits, std::string_view fractionDigits,
                          std::string_view exponentDigits, bool negativeExponent)
{
    constexpr std::int64_t Saturated = 1'000'000'000'000;
    std::int64_t exponent = 0;
    for (const char c : exponentDigits)
        exponent = std::min(Saturated, exponent * 10 + (c - '0'));
    if (negativeExponent)
        exponent = -exponent;
    const std::size_t firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return std::int64_t(integerDigits.size() - firstInteger) + exponent;
    const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string_view::npos)
        return -Saturated;   // zero lies below every magnitude
    return exponent - std::int64_t(firstFraction);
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

    // The accepted text, rewritten for from_chars: no "+" sign, a point as separator, and digits
    // on both sides of it.
    std::string normalised;
    std::size_t at = 0;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        if (negative)
            normalised += '-';
        ++at;
    }
    const std::string_view integerDigits = text.substr(at, digitRun(text.substr(at)));
    at += integerDigits.size();
    std::string_view fractionDigits;
    if (at < text.size() && text[at] == decimalSeparator) {
        fractionDigits = text.substr(at + 1, digitRun(text.substr(at + 1)));
        at += 1 + fractionDigits.size();
    }
    // Digits before the separator, after it, or both, but some.
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;
    normalised += integerDigits.empty() ? std::string_view("0") : integerDigits;
    if (!fractionDigits.empty()) {
        normalised += '.';
        normalised += fractionDigits;
    }

    std::string_view exponentDigits;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        normalised += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            normalised += text[at++];
        }
        exponentDigits = text.substr(at, digitRun(text.substr(at)));
        if (exponentDigits.empty())
            return std::nullopt;
        normalised += exponentDigits;
        at += exponentDigits.size();
    }

    if (at != text.size())
        return std::nullopt;

    double value = 0;
    const char *end = normalised.data() + normalised.size();
    const auto [stop, error] = std::from_chars(normalised.data(), end, value);
    if (error == std::errc() && stop == end)
        return value;
    // Out of a double's range: a magnitude too small to hold is that number rounded, to zero;
    // one too large is no number the chart could place.
    if (decimalOrder(integerDigits, fractionDigits, exponentDigits, negativeExponent) <= 0)
        return negative ? -0.0 : 0.0;
    return std::nullopt;
}

std::optional<double> parseStatistic(std::string_view text, char decimalSeparator)
{
    if (const auto value = parseFloat(text, decimalSeparator))
        return value;
    for (const char other : {'.', ','}) {
        if (other != decimalSeparator) {
            if (const auto value = parseFloat(text, other))
                return value;
        }
    }
    return std::nullopt;
}
