// The GIF writer: the file's bytes against the GIF87a layout (header, screen descriptor, global
// table, image descriptor, sub-blocks, trailer, no extension), against giflib's encoder byte for
// byte, and pictures decoded back by giflib into the palette and indices they were written from.
#include "GifReader.h"
#include "GiflibEncoder.h"
#include "GifWriter.h"
#include "PopularityPalette.h"

#include <gif_lib.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>
#include <set>
#include <variant>

// QTest data columns carry values as QVariant, so IndexedPicture has to be a metatype for
// addColumn and QFETCH to take it.
Q_DECLARE_METATYPE(IndexedPicture)

namespace {

// Low byte first, as GIF stores its 16-bit fields: 1023 is 0x03FF and gives FF 03. Values from 0
// to 65535 fit.
QByteArray littleEndian16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char(value >> 8));
}

// Ends the whole run through qFatal when encoding fails. QVERIFY would not do here, since it
// leaves with a plain return and this function has a value to give.
QByteArray encoded(const IndexedPicture &picture)
{
    auto result = encodeGif(picture);
    if (const auto *error = std::get_if<GifError>(&result))
        qFatal("encoding failed at %s: %s", qPrintable(error->step), qPrintable(error->reason));
    return std::get<QByteArray>(result);
}

// A picture the way the chart looks: a raised border, grid and series lines, markers, titles in
// plain and smoothed text, and a shaded band that brings it over 2049 colours.
QImage chartLikePicture()
{
    QImage image(1023, 369, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each of the 940 by 40 band pixels has its own colour: green changes with every row, and
    // within a row no two x share both red and blue. That makes 37600 colours, and nothing drawn
    // later reaches rows 300 to 339, so the count doesn't hang on fonts or smoothing.
    for (int y = 300; y < 340; ++y)
        for (int x = 40; x < 980; ++x)
            image.setPixel(x, y, qRgb(40 + x / 5, 250 - (y - 300) * 5, x * 3 % 256));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, 1022, 0);
    painter.drawLine(0, 0, 0, 368);
    painter.setPen(Qt::darkGray);
    painter.drawLine(1022, 0, 1022, 368);
    painter.drawLine(0, 368, 1022, 368);
    painter.setPen(QColor(192, 192, 192));
    // Eight lines, at x = 60 to 865, the same x positions as the series points below.
    for (int x = 60; x < 980; x += 115)
        painter.drawLine(x, 40, x, 290);
    for (bool smooth : {false, true}) {
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        painter.setRenderHint(QPainter::TextAntialiasing, smooth);
        painter.setPen(QPen(smooth ? Qt::red : Qt::blue, 2));
        QPolygon series;
        // The remainder keeps y between 80 and 259, above the band: for i = 5 in the plain pass,
        // 185 % 180 = 5 gives y = 85.
        for (int i = 0; i < 8; ++i)
            series << QPoint(60 + i * 115, 80 + (i * 37 + (smooth ? 60 : 0)) % 180);
        painter.drawPolyline(series);
        for (const QPoint &p : series)
            painter.drawEllipse(p, 4, 4);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), smooth ? 11 : 9));
        painter.drawText(QRect(0, smooth ? 20 : 4, 1023, 16), Qt::AlignHCenter,
                         QStringLiteral("Число решений за 30-ти секундные интервалы [12,5]"));
    }
    return image;
}

} // namespace

// QTest runs initTestCase first, then for each test its _data function and the test once per row.
// The chart picture and its file are therefore made once and only read afterwards, by data
// functions as well as tests. When initTestCase fails, the other tests don't run.
class TestPictureGif : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void blocks();
    void decodesBack_data();
    void decodesBack();
    void sameAsGiflib_data();
    void sameAsGiflib();
    void refusesSize_data();
    void refusesSize();

private:
    IndexedPicture chart_;
    QByteArray chartGif_;
};

void TestPictureGif::initTestCase()
{
    const QImage picture = chartLikePicture();
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    // Over 2049 colours, so that cut colours and nearest entries are written too.
    QVERIFY(colours.size() > 2049);
    chart_ = indexByPopularity(picture);
    chartGif_ = encoded(chart_);
}

void TestPictureGif::layout_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    // Three bytes an entry, without the alpha. Starting from a QByteArray makes each + append a
    // byte; three bare chars would be added up as numbers.
    QByteArray table;
    for (QRgb entry : chart_.palette)
        table += QByteArray(1, char(qRed(entry))) + char(qGreen(entry)) + char(qBlue(entry));

    QTest::newRow("signature") << 0 << QByteArray("GIF");
    QTest::newRow("version") << 3 << QByteArray("87a");
    QTest::newRow("screen width") << 6 << littleEndian16(1023);
    QTest::newRow("screen height") << 8 << littleEndian16(369);
    // 0xF7 is 1 111 0 111 in bits: a global table is present, 8 bits of colour resolution, not
    // sorted, and 2^(7+1) = 256 entries.
    QTest::newRow("screen packed fields") << 10 << QByteArray("\xF7");
    // Written with a count because a "\0" literal would give an empty array, and comparing no
    // bytes passes whatever the file holds.
    QTest::newRow("background index") << 11 << QByteArray(1, 0);
    QTest::newRow("pixel aspect") << 12 << QByteArray(1, 0);
    QTest::newRow("global table") << 13 << table;
    // The table starts at 13 and takes 256 * 3 = 768 bytes, so the next byte is at 781.
    QTest::newRow("image separator right after the table") << 781 << QByteArray("\x2C");
    QTest::newRow("image left") << 782 << littleEndian16(0);
    QTest::newRow("image top") << 784 << littleEndian16(0);
    QTest::newRow("image width") << 786 << littleEndian16(1023);
    QTest::newRow("image height") << 788 << littleEndian16(369);
    // Zero means no local colour table and no interlacing.
    QTest::newRow("image packed fields") << 790 << QByteArray(1, 0);
    QTest::newRow("LZW minimum code size") << 791 << QByteArray("\x08");
}

void TestPictureGif::layout()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    // mid() cuts at the end of the file, so a file that is too short fails the comparison. Hex
    // makes the differing bytes readable in the message.
    QCOMPARE(chartGif_.mid(offset, expected.size()).toHex(' '), expected.toHex(' '));
}

// The image data from 792 on: a chain of sub-blocks closed by an empty one, then the trailer as
// the last byte, so no extension can follow the image either.
void TestPictureGif::blocks()
{
    // Unsigned, since a sub-block length of 128 or more would come out negative where char is
    // signed.
    const auto byte = [this](qsizetype at) { return std::uint8_t(chartGif_.at(at)); };
    // The first 9-bit code, low bits first, is the Clear code of an 8-bit alphabet.
    QCOMPARE(byte(793) | (byte(794) & 1) << 8, 256);
    qsizetype at = 792;
    int blockCount = 0;
    while (byte(at) != 0) {
        // The block's last data byte must lie before the final two bytes, the empty block and the
        // trailer. This also keeps a wrong length from leading the next read past the end.
        QVERIFY(at + byte(at) < chartGif_.size() - 2);
        // Skips the length byte and its data: a full block of 255 at 792 puts the next length at
        // 1048.
        at += 1 + byte(at);
        ++blockCount;
    }
    QVERIFY(blockCount > 1);
    QCOMPARE(at + 2, chartGif_.size());
    QCOMPARE(byte(at + 1), std::uint8_t(0x3B));
}

void TestPictureGif::decodesBack_data()
{
    QTest::addColumn<IndexedPicture>("picture");

    QImage single(1, 1, QImage::Format_RGB32);
    single.fill(qRgb(1, 2, 3));
    // 65535 is the largest width the 16-bit field holds; refusesSize tries one more. qRgb keeps
    // the low 8 bits, so green wraps at 256, and the row still has 7 * 256 = 1792 colours to cut
    // down to the palette.
    QImage wide(65535, 1, QImage::Format_RGB32);
    QImage tall(3, 2000, QImage::Format_RGB32);
    for (int x = 0; x < wide.width(); ++x)
        wide.setPixel(x, 0, qRgb(x % 7 * 30, x % 300, 0));
    for (int y = 0; y < tall.height(); ++y)
        for (int x = 0; x < 3; ++x)
            tall.setPixel(x, y, qRgb(y % 256, x * 100, (y / 256) * 30));

    QTest::newRow("chart-like picture") << chart_;
    QTest::newRow("one pixel") << indexByPopularity(single);
    QTest::newRow("widest row") << indexByPopularity(wide);
    QTest::newRow("tall, every index used") << indexByPopularity(tall);
}

// Indices of their own, in runs of random indices and lengths: single indices, runs that outgrow
// the table's strings of their index, and table clears both within a run and between runs.
IndexedPicture indicesInRuns(int width, int height, int indexCount, int longestRun, std::uint32_t seed)
{
    // The palette is left as IndexedPicture sets it up; only size and indices matter to these
    // rows.
    IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.indices.resize(std::size_t(width) * std::size_t(height));
    // A xorshift generator, so a seed gives the same picture on every run and platform. The seed
    // must not be 0, which the shifts would leave at 0 for good.
    std::uint32_t state = seed;
    const auto next = [&](std::uint32_t below) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state % below;
    };
    for (std::size_t at = 0; at < picture.indices.size();) {
        const auto index = std::uint8_t(next(std::uint32_t(indexCount)));
        // Lengths run from 1 to longestRun, and the last run is cut at the picture's end.
        // Neighbouring runs may draw the same index and join into a longer one.
        for (std::uint32_t run = 1 + next(std::uint32_t(longestRun)); run > 0 && at < picture.indices.size(); --run)
            picture.indices[at++] = index;
    }
    return picture;
}

void TestPictureGif::sameAsGiflib_data()
{
    // Comes first because it also adds the column that the rows below fill.
    decodesBack_data();
    QTest::newRow("single indices of all 256, many clears") << indicesInRuns(1023, 369, 256, 1, 1);
    QTest::newRow("runs of 16 indices up to 40 long") << indicesInRuns(1023, 369, 16, 40, 2);
    QTest::newRow("runs of 3 indices up to 5000 long") << indicesInRuns(2000, 1000, 3, 5000, 3);
    // With a single index each LZW code covers one pixel more than the last, so the roughly 3800
    // free codes of a 12-bit table cover about 7.4 million pixels. 8 million are enough to force a
    // clear within the run.
    QTest::newRow("one index over 8 million pixels") << indicesInRuns(4000, 2000, 1, 1, 4);
    // 255 pixels of mostly unrepeated indices take about one 9-bit code each, some 290 bytes with
    // the Clear and End codes: one full sub-block of 255 and a short one.
    QTest::newRow("just over one sub-block of codes") << indicesInRuns(17, 15, 256, 1, 5);
}

// Byte for byte what giflib writes, also from a writer that wrote other pictures before.
void TestPictureGif::sameAsGiflib()
{
    QFETCH(IndexedPicture, picture);
    const QByteArray expected = giflibEncoded(picture);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(encoded(picture), expected);
    // Two unlike pictures go through the writer first, so any table or buffer state carried over
    // would show in the third file.
    GifWriter writer;
    QVERIFY(std::holds_alternative<QByteArray>(writer.encode(chart_)));
    QVERIFY(std::holds_alternative<QByteArray>(writer.encode(indicesInRuns(300, 200, 256, 3, 6))));
    const auto again = writer.encode(picture);
    QVERIFY(std::holds_alternative<QByteArray>(again));
    QVERIFY(std::get<QByteArray>(again) == expected);
}

void TestPictureGif::decodesBack()
{
    QFETCH(IndexedPicture, picture);
    const QByteArray file = encoded(picture);

    // The source refers to the file's bytes by address. Declared in this order, the decoder is
    // destroyed before the source and the bytes.
    GifMemorySource source{&file};
    // Opening reports its error here, as there is no decoder to ask when it fails.
    int error = 0;
    const GifDecoder gif = openGifFromMemory(source, &error);
    QVERIFY2(gif, GifErrorString(error));
    QVERIFY2(DGifSlurp(gif.get()) == GIF_OK, GifErrorString(gif->Error));

    QCOMPARE(gif->SWidth, picture.width);
    QCOMPARE(gif->SHeight, picture.height);
    QCOMPARE(gif->ImageCount, 1);
    // giflib counts extensions after the last image here and those before an image in the image
    // itself, hence the second check below.
    QCOMPARE(gif->ExtensionBlockCount, 0);
    QVERIFY(gif->SColorMap);
    QCOMPARE(gif->SColorMap->ColorCount, IndexedPicture::PaletteSize);
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        // qRgb sets alpha to 255, so the palette entries have to be opaque to match.
        QCOMPARE(qRgb(c.Red, c.Green, c.Blue), picture.palette[i]);
    }
    const SavedImage &image = gif->SavedImages[0];
    QCOMPARE(image.ExtensionBlockCount, 0);
    QCOMPARE(image.ImageDesc.Left, 0);
    QCOMPARE(image.ImageDesc.Top, 0);
    QCOMPARE(image.ImageDesc.Width, picture.width);
    QCOMPARE(image.ImageDesc.Height, picture.height);
    QVERIFY(!image.ImageDesc.Interlace);
    QVERIFY(!image.ImageDesc.ColorMap);
    // The raster holds width * height bytes, and the encoder refuses any other number of indices,
    // so this reads no further than the raster.
    QVERIFY(std::equal(picture.indices.begin(), picture.indices.end(), image.RasterBits));
}

void TestPictureGif::refusesSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("indexCount");

    QTest::newRow("no pixels") << 0 << 0 << 0;
    QTest::newRow("no rows") << 5 << 0 << 0;
    // The index count agrees with the size, so only the side that no longer fits 16 bits can be
    // the cause.
    QTest::newRow("65536 wide") << 65536 << 1 << 65536;
    QTest::newRow("65536 high") << 1 << 65536 << 65536;
    QTest::newRow("indices short of the size") << 4 << 4 << 15;
    QTest::newRow("indices beyond the size") << 4 << 4 << 17;
}

void TestPictureGif::refusesSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, indexCount);
    IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.indices.resize(std::size_t(indexCount));

    const auto result = encodeGif(picture);
    QVERIFY(std::holds_alternative<GifError>(result));
    // The step is compared so that a failure later in the encoding can't pass for a refused size.
    QCOMPARE(std::get<GifError>(result).step, QStringLiteral("size check"));
    QVERIFY(!std::get<GifError>(result).reason.isEmpty());
}

// Creates the application object before any slot runs; the text drawn in chartLikePicture needs a
// GUI one for its fonts.
QTEST_MAIN(TestPictureGif)
#include "tst_picture_gif.moc"
