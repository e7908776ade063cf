#include "InterpretResult.h"

#include "Numbers.h"
#include "ResultShape.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Windows-1251 bytes of "Число решений за 30-ти секундные интервалы [".
constexpr std::string_view SolutionsTitle =
    "\xD7\xE8\xF1\xEB\xEE \xF0\xE5\xF8\xE5\xED\xE8\xE9 \xE7\xE0 30-\xF2\xE8 "
    "\xF1\xE5\xEA\xF3\xED\xE4\xED\xFB\xE5 \xE8\xED\xF2\xE5\xF0\xE2\xE0\xEB\xFB [";
// Windows-1251 bytes of "Гистограмма частоты ошибок по 30-ти секундным итервалам", the word
// "итервалам" as the program has always shown it.
constexpr std::string_view ErrorsTitle =
    "\xC3\xE8\xF1\xF2\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xF7\xE0\xF1\xF2\xEE\xF2\xFB "
    "\xEE\xF8\xE8\xE1\xEE\xEA \xEF\xEE 30-\xF2\xE8 \xF1\xE5\xEA\xF3\xED\xE4\xED\xFB\xEC "
    "\xE8\xF2\xE5\xF0\xE2\xE0\xEB\xE0\xEC";


// Characters `first` (from 1) to `last` of `line`, fewer when the line ends inside them.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (line.size() < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

// The joined detail texts of `count` ErrorDetail lines from `position` on. Only lines that exist
// are visited, so a huge count costs no more than the file's own lines.
std::string errorLabel(const ResultLines &lines, std::int64_t position, std::int64_t count)
{
    std::string label;
    if (count <= 0)
        return label;
    const std::int64_t first = std::max<std::int64_t>(FirstErrorDetailLineIndex + position, 0);
    const std::int64_t end = std::min<std::int64_t>(FirstErrorDetailLineIndex + position + count, lines.count());
    for (std::int64_t i = first; i < end; ++i) {
        const std::string_view detail = lines.line(i);
        if (detail.size() > 3)
            label += detail.substr(3);
    }
    return label;
}

// Calls `visit` with each analysis line in order.
template <typename Visit>
void visitAnalysisLines(const ResultLines &lines, Visit visit)
{
    const auto range = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            visit(lines.line(i));
    };
    visit(lines.line(0));
    visit(std::string_view());
    visit(lines.line(1));
    visit(std::string_view());
    range(3, 7);
    visit(std::string_view());
    range(12, 21);
    visit(std::string_view());
    // Lines 23 to the last: none unless there are 24 lines or more.
    range(23, lines.count() - 1);
}

// One string of the exact size for the whole text rather than one a line: a file of many short
// lines would otherwise spend more on the strings than on their characters.
std::string analysisText(const ResultLines &lines)
{
    std::size_t size = 0;
    visitAnalysisLines(lines, [&](std::string_view line) { size += line.size() + 2; });
    std::string analysis;
    analysis.reserve(size);
    visitAnalysisLines(lines, [&](std::string_view line) {
        analysis += line;
        analysis += "\r\n";
    });
    return analysis;
}

ChartPoint point(int interval, double y, std::string label = {}, PointColour colour = NoPointColour)
{
    return ChartPoint{static_cast<double>(interval), y, std::move(label), colour};
}

} // namespace

std::variant<ResultRecord, InterpretError> interpretResult(const ResultLines &lines, char decimalSeparator)
{
    ResultRecord record;
    record.exportStem = lines.line(ExportStemLineIndex);
    record.subjectLine = lines.line(SubjectLineIndex);

    for (const int lineIndex : {MeanLineIndex, DeviationLineIndex}) {
        const std::string_view text = lines.line(lineIndex);
        const auto value = parseStatistic(text, decimalSeparator);
        if (!value)
            return InterpretError{lineIndex + 1, std::string(text), InterpretError::Expected::Number};
        (lineIndex == MeanLineIndex ? record.mean : record.standardDeviation) = *value;
    }

    // Wider than the 32-bit counts, so that their running sum can never wrap round.
    std::int64_t position = 0;
    for (int k = 1; k <= IntervalCount; ++k) {
        const int rowIndex = FirstIntervalRowLineIndex + k - 1;
        const std::string_view row = lines.line(rowIndex);

        const std::string_view solutionsField = columns(row, 4, 10);
        const auto solutions = parseInteger(solutionsField);
        if (!solutions)
            return InterpretError{rowIndex + 1, std::string(solutionsField),
                                  InterpretError::Expected::SolutionsInteger};
        record.series[Series::Solved].push_back(point(k, *solutions, {}, SolutionsColour));
        record.series[Series::Mean].push_back(point(k, record.mean));
        record.series[Series::MeanPlus2Sd].push_back(point(k, record.mean + 2 * record.standardDeviation));
        record.series[Series::MeanMinus2Sd].push_back(point(k, record.mean - 2 * record.standardDeviation));

        const std::string_view errorsField = columns(row, 11, 17);
        const auto errors = parseInteger(errorsField);
        if (!errors)
            return InterpretError{rowIndex + 1, std::string(errorsField),
                                  InterpretError::Expected::ErrorsInteger};
        record.series[Series::Errors].push_back(point(k, *errors, errorLabel(lines, position, *errors)));
        position += *errors;
    }

    // Made only once nothing more can fail: it may be as long as the file.
    record.analysisText = analysisText(lines);
    record.titleLines = {std::string(SolutionsTitle) + std::string(lines.line(SolutionsTitleLineIndex)) + "]", std::string(ErrorsTitle)};
    record.footLine = record.subjectLine;
    return record;
}
