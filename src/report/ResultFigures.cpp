/*
 * Reads a result file into a record with its figures, and derives the totals, the slope and the
 * slope's text from them. readResult decodes and interprets the file, then has figuresOf gather
 * the figures from both the record and the file's lines. totalsOf and solutionsSlope work on those
 * figures alone, so they need no file, and slopeText takes the number solutionsSlope returns.
 */
#include "ResultFigures.h"

#include "DecodeBuffer.h"
#include "LargeTextPages.h"
#include "ResultFileReading.h"
#include "Windows1251.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

ResultFigures figuresOf(const ResultRecord &record, const ResultLines &lines, char decimalSeparator)
{
    // The mean and deviation lines passed the number rules, so they hold a number between blanks alone, with the
    // user's separator or the other of "." and ",".
    const auto asWritten = [&](int line) {
        // The second replace covers a number written with the other separator: with "." set,
        // "12,5" passes the first unchanged and still becomes "12.5".
        return fromWindows1251(lines.line(line)).trimmed().replace(QChar::fromLatin1(decimalSeparator), u'.').replace(u',', u'.');
    };
    ResultFigures figures;
    figures.subjectLine = fromWindows1251(record.subjectLine);
    figures.subjectLineCut = lines.isCut(SubjectLineIndex);
    figures.exportStem = fromWindows1251(record.exportStem);
    figures.mean = asWritten(MeanLineIndex);
    figures.standardDeviation = asWritten(DeviationLineIndex);
    for (int k = 0; k < IntervalCount; ++k) {
        figures.solutions[k] = static_cast<long long>(record.series[Series::Solved].at(k).y);
        figures.errors[k] = static_cast<long long>(record.series[Series::Errors].at(k).y);
    }
    return figures;
}

ResultTotals totalsOf(const ResultFigures &figures)
{
    const auto [least, most] = std::minmax_element(figures.solutions.begin(), figures.solutions.end());
    // The 0LL start makes the sum run in long long; a plain 0 would narrow it to int.
    return ResultTotals{std::accumulate(figures.solutions.begin(), figures.solutions.end(), 0LL),
                        std::accumulate(figures.errors.begin(), figures.errors.end(), 0LL), *least, *most};
}

// Solutions of 1, 2, ... 8 give a sum of 42, and 42 / 42 is a slope of 1.
double solutionsSlope(const std::array<long long, IntervalCount> &solutions)
{
    // The sum of (k - k̄)(sk - s̄) is that of (k - k̄) sk, since the (k - k̄) add up to 0. Both
    // constants are exact in binary (4.5 and 42 for eight intervals).
    constexpr double MeanInterval = (IntervalCount + 1) / 2.0;
    constexpr double SquaresAboutMean = [] {
        double squares = 0;
        for (int k = 1; k <= IntervalCount; ++k)
            squares += (k - MeanInterval) * (k - MeanInterval);
        return squares;
    }();
    double sum = 0;
    for (int k = 1; k <= IntervalCount; ++k)
        sum += (k - MeanInterval) * double(solutions[k - 1]);
    return sum / SquaresAboutMean;
}

QString slopeText(double slope)
{
    // Rounding comes before the zero test, so that -0.00003, which rounds to -0, is written "0"
    // and not "-0".
    const double rounded = std::round(slope * 10000) / 10000;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                   std::chars_format::fixed, 4).ptr;
    std::string text(buffer, end);
    // The point stops this loop, so zeros of the whole part stay: "10.0000" becomes "10." and then
    // "10".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    const std::size_t point = text.find('.');
    // "0.4050" was cut to "0.405" above and gets its zero back here.
    if (point != std::string::npos && text.size() - point - 1 == 3)
        text += '0';
    return QString::fromStdString(text);
}

std::variant<ReadResult, QString> readResult(const QString &path, char decimalSeparator)
{
    DecodeBuffer buffer(prepareLargeTextPages);
    auto record = readResultFile(buffer, path, decimalSeparator);
    if (const auto *failure = std::get_if<QString>(&record))
        return *failure;
    ReadResult read{std::get<ResultRecord>(std::move(record)), {}};
    // Uses read.record, since record was moved from, and runs while buffer still holds the lines.
    read.figures = figuresOf(read.record, buffer.lines(), decimalSeparator);
    return read;
}
