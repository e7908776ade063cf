/*
 * Draws a result file's chart into a 32-bit image without showing a window, and makes a noise
 * image of ChartWidth by ChartHeight. The file is loaded and interpreted into a record, whose
 * points and Windows-1251 texts then fill a chart widget that is grabbed. A file that cannot be
 * loaded or interpreted gives a null image.
 */
#include "ChartPicture.h"

#include "DecodeBuffer.h"
#include "InterpretResult.h"
#include "ResultChart.h"

#include <QStringDecoder>

#include <optional>
#include <random>
#include <variant>

namespace {

QString fromCp1251(const std::string &text)
{
    QStringDecoder decoder("windows-1251");
    return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
}

std::optional<ResultRecord> recordOf(const std::filesystem::path &resultFile)
{
    DecodeBuffer buffer;
    if (buffer.load(resultFile))
        return std::nullopt;
    // A file that does not interpret with '.' is tried again with ','; one that would pass with
    // both is read with '.'.
    for (const char separator : {'.', ','}) {
        auto record = interpretResult(buffer.lines(), separator);
        if (auto *interpreted = std::get_if<ResultRecord>(&record))
            return std::move(*interpreted);
    }
    return std::nullopt;
}

} // namespace

QImage chartPicture(const std::filesystem::path &resultFile)
{
    const auto record = recordOf(resultFile);
    if (!record)
        return {};
    ResultChart chart;
    chart.resize(ChartWidth, ChartHeight);
    for (int series = 0; series < SeriesCount; ++series) {
        for (const ChartPoint &point : record->series[series])
            chart.AddPoint(SeriesIndex(series), point.x, point.y, fromCp1251(point.label), point.colour);
    }
    chart.setTitleLines({fromCp1251(record->titleLines[0]), fromCp1251(record->titleLines[1])});
    chart.setFootLines({fromCp1251(record->footLine)});
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage noisyPicture()
{
    QImage picture(ChartWidth, ChartHeight, QImage::Format_RGB32);
    // The seed is fixed, so every run gets the same noise.
    std::mt19937 random(20261222);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return picture;
}
