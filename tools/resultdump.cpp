// resultdump [--separator=C] FILE...: prints what the viewer shows of each result file, in a text
// that is the same byte for byte on every platform, so that a Windows build can be checked against
// the Linux one and a file can be looked into from the shell. For each file: its name as given,
// the number of lines, the analysis text, the five series' points with their labels and colours,
// the title and foot lines and the export stem; or why the file cannot be shown. Bytes of the
// file's texts outside printable ASCII are written as \xHH, so Windows-1251 survives any terminal.
// C is the decimal separator the numbers are read with first (a point unless given), the other of
// "." and "," second. Exit status: 0 when
// every file can be shown, 1 when one cannot, 2 for a wrong command line.
#include "DecodeBuffer.h"
#include "InterpretResult.h"
#include "ResultLines.h"
#include "ResultRecord.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The headings of the series in the dump, in chart order; scripts that compare dumps read them.
constexpr std::array<std::string_view, SeriesCount> SeriesNames = {"Series5secNpl", "Series5sec", "Series5secAv",
                                                                  "Series5sec2Dp", "Series5sec2Dm"};

// The bytes in double quotes: printable ASCII as it is, except quote and backslash, which are
// escaped, and every other byte as \xHH.
std::string escaped(std::string_view bytes)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    return out + '"';
}

// The shortest text that reads back as the same double; unlike printf's, it does not depend on
// the C runtime, whose exponents and rounding differ between platforms.
std::string number(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string colour(const PointColour &colour)
{
    if (!colour)
        return "none";
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour->red, colour->green, colour->blue);
    return text;
}

std::string expectedText(const InterpretError &error)
{
    switch (error.expected) {
    case InterpretError::Expected::Number:
        return "a number";
    case InterpretError::Expected::SolutionsInteger:
        return "an integer solutions count in characters 4 to 10";
    case InterpretError::Expected::ErrorsInteger:
        return "an integer errors count in characters 11 to 17";
    }
    return {};
}

std::string recordText(const ResultRecord &record)
{
    const ResultLines analysis(record.analysisText);
    std::string out = "analysis " + std::to_string(analysis.count()) + '\n';
    for (int i = 0; i < analysis.count(); ++i)
        out += "  " + escaped(analysis.line(i)) + '\n';
    for (const Series series : AllSeries) {
        out += std::string(SeriesNames[std::size_t(series)]) + '\n';
        for (const ChartPoint &point : record.series[series])
            out += "  " + number(point.x) + ' ' + number(point.y) + ' ' + escaped(point.label) + ' '
                   + colour(point.colour) + '\n';
    }
    for (const std::string &line : record.titleLines)
        out += "title " + escaped(line) + '\n';
    out += "foot " + escaped(record.footLine) + '\n';
    out += "stem " + escaped(record.exportStem) + '\n';
    return out;
}

// The system's own wording differs between platforms; its error number does not for the common
// causes, so that is what is printed.
std::string readErrorText(const ReadError &error)
{
    switch (error.kind) {
    case ReadError::Kind::CannotOpen:
        return "cannot open: error " + std::to_string(error.cause.value()) + '\n';
    case ReadError::Kind::NotRegularFile:
        return "cannot open: not a regular file\n";
    case ReadError::Kind::TooLarge:
        return "too large: more than " + std::to_string(DecodeBuffer::MaxContentSize) + " bytes of content\n";
    case ReadError::Kind::TooManyLines:
        return "too large: more than " + std::to_string(DecodeBuffer::MaxLineCount) + " lines\n";
    }
    return "cannot read\n";
}

// Writes the dump of one file and tells whether the viewer would show it.
bool dump(const std::filesystem::path &file, char decimalSeparator)
{
    const std::u8string name = file.u8string();
    std::string out = "file " + std::string(name.begin(), name.end()) + '\n';
    DecodeBuffer buffer;
    bool shown = false;
    if (const auto error = buffer.load(file)) {
        out += readErrorText(*error);
    } else {
        const ResultLines lines = buffer.lines();
        out += "lines " + std::to_string(lines.count()) + '\n';
        const auto result = interpretResult(lines, decimalSeparator);
        if (const auto *error = std::get_if<InterpretError>(&result)) {
            out += "error line " + std::to_string(error->lineNumber) + ": expected " + expectedText(*error)
                   + ", found " + escaped(error->found) + '\n';
        } else {
            out += recordText(std::get<ResultRecord>(result));
            shown = true;
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return shown;
}

int run(const std::vector<std::filesystem::path> &arguments)
{
    constexpr std::u8string_view SeparatorOption = u8"--separator=";
    char decimalSeparator = '.';
    bool wrongOption = false;
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path &argument : arguments) {
        const std::u8string text = argument.u8string();
        if (text.starts_with(SeparatorOption) && text.size() == SeparatorOption.size() + 1)
            decimalSeparator = static_cast<char>(text.back());
        else if (text.starts_with(u8"-"))
            wrongOption = true;
        else
            files.push_back(argument);
    }
    if (files.empty() || wrongOption) {
        std::fputs("usage: resultdump [--separator=C] FILE...\n", stderr);
        return 2;
    }
    bool allShown = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            std::fputc('\n', stdout);
        allShown = dump(files[i], decimalSeparator) && allShown;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("resultdump: cannot write the output\n", stderr);
        return 1;
    }
    return allShown ? 0 : 1;
}

} // namespace

#ifdef _WIN32
// Windows hands the arguments over as UTF-16 here; through main they would pass the ANSI code page
// and lose every character outside it. The output is binary, or each line break would grow a CR.
int wmain(int argc, wchar_t **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    return run(std::vector<std::filesystem::path>(argv + 1, argv + argc));
}
#else
int main(int argc, char **argv)
{
    return run(std::vector<std::filesystem::path>(argv + 1, argv + argc));
}
#endif
