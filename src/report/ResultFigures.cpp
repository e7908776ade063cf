#include "ResultFigures.h"

#include "DecodeBuffer.h"
#include "ResultFileReading.h"
#include "Windows1251.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

ResultFigures figuresOf(const ResultRecord &record, const ResultLines &lines, char decimalSeparator)
{
    // Lines 8 and 9 passed the number rules, so they hold a number between blanks alone.
    const auto asWritten = [&](int line) {
        return fromWindows1251(lines.line(line)).trimmed().replace(QChar::fromLatin1(decimalSeparator), u'.');
    };
    ResultFigures figures;
    figures.subjectLine = fromWindows1251(record.subjectLine);
    figures.exportStem = fromWindows1251(record.exportStem);
    figures.mean = asWritten(8);
    figures.standardDeviation = asWritten(9);
    for (int k = 0; k < IntervalCount; ++k) {
        figures.solutions[k] = static_cast<long long>(record.series[Series5sec].at(k).y);
        figures.errors[k] = static_cast<long long>(record.series[Series5secNpl].at(k).y);
    }
    return figures;
}

ResultTotals totalsOf(const ResultFigures &figures)
{
    const auto [least, most] = std::minmax_element(figures.solutions.begin(), figures.solutions.end());
    return ResultTotals{std::accumulate(figures.solutions.begin(), figures.solutions.end(), 0LL),
                        std::accumulate(figures.errors.begin(), figures.errors.end(), 0LL), *least, *most};
}

double solutionsSlope(const std::array<long long, IntervalCount> &solutions)
{
    // Over k = 1 to 8 the mean of k is 4.5 and the sum of (k - 4.5)^2 is 42.
    double sum = 0;
    for (int k = 1; k <= IntervalCount; ++k)
        sum += (k - 4.5) * double(solutions[k - 1]);
    return sum / 42.0;
}

QString slopeText(double slope, QChar decimal)
{
    char text[64];
    const double rounded = std::round(slope * 1000) / 1000;
    const auto end = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 3).ptr;
    return QString::fromLatin1(text, end - text).replace(u'.', decimal);
}

std::variant<ReadResult, QString> readResult(const QString &path, char decimalSeparator)
{
    DecodeBuffer buffer;
    auto record = readResultFile(buffer, path, decimalSeparator);
    if (const auto *failure = std::get_if<QString>(&record))
        return *failure;
    ReadResult read{std::get<ResultRecord>(std::move(record)), {}};
    read.figures = figuresOf(read.record, buffer.lines(), decimalSeparator);
    return read;
}
