// The popularity palette: which colours become entries and in which order, when colours are cut,
// and which entry a pixel takes.
#include "PopularityPalette.h"

#include <QImage>
#include <QTest>

#include <set>

Q_DECLARE_METATYPE(QList<QRgb>)

namespace {

constexpr QRgb Grey = qRgb(128, 128, 128);

// A picture given by its rows from the top down.
QImage picture(const QList<QList<QRgb>> &rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

QImage row(const QList<QRgb> &colours)
{
    return picture({colours});
}

// Colour number i with its bits dealt out to blue, red, green, blue, ... in turn, from bit
// unusedBits of each channel up, so that after the cuts of the unused bits, which merge nothing,
// each cut of one channel bit halves a set of 2^n such colours.
QRgb dealt(int i, int unusedBits = 0)
{
    int channel[3] = {0, 0, 0};   // blue, red, green
    for (int bit = 0; i >> bit; ++bit)
        channel[bit % 3] |= ((i >> bit) & 1) << (unusedBits + bit / 3);
    return qRgb(channel[1], channel[2], channel[0]);
}

// The entry nearest to colour by the sum of squared differences, the lowest on equal sums.
int nearest(QRgb colour, const std::array<QRgb, IndexedPicture::PaletteSize> &palette)
{
    const auto distance = [colour](QRgb entry) {
        const int r = qRed(colour) - qRed(entry), g = qGreen(colour) - qGreen(entry), b = qBlue(colour) - qBlue(entry);
        return r * r + g * g + b * b;
    };
    int best = 0;
    for (int i = 1; i < IndexedPicture::PaletteSize; ++i)
        if (distance(palette[i]) < distance(palette[best]))
            best = i;
    return best;
}

} // namespace

class TestPicturePalette : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void keepsFewColoursExactly_data();
    void keepsFewColoursExactly();
    void cutsChannelsInTurn_data();
    void cutsChannelsInTurn();
    void nearestEntry_data();
    void nearestEntry();
};

void TestPicturePalette::entries_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QList<QRgb>>("entries");
    QTest::addColumn<QByteArray>("indices");   // rows from the top down

    const QRgb a = qRgb(10, 20, 30), b = qRgb(200, 0, 0), c = qRgb(0, 0, 255);
    QTest::newRow("one colour") << picture({{a, a, a}, {a, a, a}}) << QList<QRgb>{a} << QByteArray(6, 0);
    QTest::newRow("falling count") << row({a, b, b, c, c, c})
                                   << QList<QRgb>{c, b, a} << QByteArray("\2\1\1\0\0\0", 6);
    QTest::newRow("tie: bottom row met first") << picture({{a, b}, {b, a}})
                                               << QList<QRgb>{b, a} << QByteArray("\1\0\0\1", 4);
    QTest::newRow("tie: left to right within a row") << row({c, a, b})
                                                    << QList<QRgb>{c, a, b} << QByteArray("\0\1\2", 3);
    QTest::newRow("tie of three: bottom row decides") << picture({{a, a, c}, {c, b, b}, {b, c, a}})
                                                          << QList<QRgb>{b, c, a}
                                                          << QByteArray("\2\2\1\1\0\0\0\1\2", 9);
    QTest::newRow("grey is an entry like any") << row({Grey, a}) << QList<QRgb>{Grey, a} << QByteArray("\0\1", 2);
    QTest::newRow("alpha ignored") << row({qRgba(1, 2, 3, 0), qRgba(1, 2, 3, 255)})
                                   << QList<QRgb>{qRgb(1, 2, 3)} << QByteArray(2, 0);
}

void TestPicturePalette::entries()
{
    QFETCH(QImage, image);
    QFETCH(QList<QRgb>, entries);
    QFETCH(QByteArray, indices);

    const IndexedPicture indexed = indexByPopularity(image);
    QCOMPARE(indexed.width, image.width());
    QCOMPARE(indexed.height, image.height());
    for (int i = 0; i < IndexedPicture::PaletteSize; ++i)
        QCOMPARE(indexed.palette[i], i < entries.size() ? entries[i] : Grey);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(indexed.indices.data()), qsizetype(indexed.indices.size())),
             indices);

    // Into a picture that held a larger one of other colours before: nothing of that one stays.
    IndexedPicture reused;
    QImage larger(40, 7, QImage::Format_RGB32);
    for (int y = 0; y < larger.height(); ++y)
        for (int x = 0; x < larger.width(); ++x)
            larger.setPixel(x, y, qRgb(x * 6, y * 30, 99));
    indexByPopularity(larger, reused);
    indexByPopularity(image, reused);
    QCOMPARE(reused.width, indexed.width);
    QCOMPARE(reused.height, indexed.height);
    QVERIFY(reused.palette == indexed.palette);
    QVERIFY(reused.indices == indexed.indices);
}

void TestPicturePalette::keepsFewColoursExactly_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("2") << 2;
    QTest::newRow("255") << 255;
    QTest::newRow("256") << 256;
}

// Colour i covers i + 1 pixels, so that every count differs.
void TestPicturePalette::keepsFewColoursExactly()
{
    QFETCH(int, colours);
    QImage image(colours * (colours + 1) / 2, 1, QImage::Format_RGB32);
    int x = 0;
    for (int i = 0; i < colours; ++i)
        for (int n = 0; n <= i; ++n)
            image.setPixel(x++, 0, qRgb(i, 255 - i, (i * 7) % 256));

    const IndexedPicture indexed = indexByPopularity(image);
    const std::set<QRgb> entries(indexed.palette.begin(), indexed.palette.begin() + colours);
    QCOMPARE(int(entries.size()), colours);
    for (int i = colours; i < IndexedPicture::PaletteSize; ++i)
        QCOMPARE(indexed.palette[i], Grey);
    for (x = 0; x < image.width(); ++x)
        QCOMPARE(indexed.palette[indexed.index(x, 0)], image.pixel(x, 0));
}

void TestPicturePalette::cutsChannelsInTurn_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("unusedBits");   // low bits of each channel, the same in every colour
    QTest::addColumn<int>("cuts");         // the cuts past those bits

    QTest::newRow("2049 colours: full precision") << 2049 << 0 << 0;
    QTest::newRow("2050 colours: blue") << 2050 << 0 << 1;
    QTest::newRow("4096 colours: blue") << 4096 << 0 << 1;
    QTest::newRow("4098 colours: blue, 2049 left") << 4098 << 0 << 1;
    QTest::newRow("4099 colours: blue, red") << 4099 << 0 << 2;
    QTest::newRow("8192 colours: blue, red") << 8192 << 0 << 2;
    QTest::newRow("16384 colours: blue, red, green") << 16384 << 0 << 3;
    QTest::newRow("32768 colours: blue, red, green, blue") << 32768 << 0 << 4;
    QTest::newRow("4096 colours, low nibbles unused: 12 cuts merge none, then blue") << 4096 << 4 << 1;
    QTest::newRow("8192 colours, 3 low bits unused: 9 cuts merge none, then blue, red") << 8192 << 3 << 2;
}

// One pixel of each dealt colour in a row: after k cuts past the unused bits the colours 2^k apart
// are the distinct cut colours, all of equal count, so the entries are the first 256 of them in
// meeting order. The colours past those take the entry nearest to their cut colour, which clears
// the low k bits of i.
void TestPicturePalette::cutsChannelsInTurn()
{
    QFETCH(int, colours);
    QFETCH(int, unusedBits);
    QFETCH(int, cuts);
    QImage image(colours, 1, QImage::Format_RGB32);
    for (int i = 0; i < colours; ++i)
        image.setPixel(i, 0, dealt(i, unusedBits));

    const IndexedPicture indexed = indexByPopularity(image);
    for (int entry = 0; entry < IndexedPicture::PaletteSize; ++entry)
        QCOMPARE(indexed.palette[entry], dealt(entry << cuts, unusedBits));
    for (int i = 0; i < colours; ++i) {
        const int cutNumber = i >> cuts;
        const int expected = cutNumber < IndexedPicture::PaletteSize
                                 ? cutNumber
                                 : nearest(dealt(cutNumber << cuts, unusedBits), indexed.palette);
        QCOMPARE(int(indexed.index(i, 0)), expected);
    }
}

void TestPicturePalette::nearestEntry_data()
{
    QTest::addColumn<QRgb>("first");    // met first, so the lower entry of the two
    QTest::addColumn<QRgb>("second");
    QTest::addColumn<QRgb>("outside");  // met once, so it finds no place in the palette
    QTest::addColumn<int>("entry");

    const QRgb darker = qRgb(98, 0, 0), brighter = qRgb(102, 0, 0);
    QTest::newRow("tie, brighter entry lower") << brighter << darker << qRgb(100, 0, 0) << 0;
    QTest::newRow("tie, darker entry lower") << darker << brighter << qRgb(100, 0, 0) << 0;
    QTest::newRow("nearer is the higher entry") << darker << brighter << qRgb(101, 0, 0) << 1;
    QTest::newRow("distance adds all channels") << qRgb(100, 3, 3) << qRgb(104, 0, 0) << qRgb(100, 0, 0) << 1;
}

// 256 colours of two pixels each fill the palette; one more colour of one pixel is left outside.
void TestPicturePalette::nearestEntry()
{
    QFETCH(QRgb, first);
    QFETCH(QRgb, second);
    QFETCH(QRgb, outside);
    QFETCH(int, entry);

    QList<QRgb> colours{first, first, second, second};
    for (int i = 0; i < 254; ++i)
        colours << qRgb(0, 200, i) << qRgb(0, 200, i);
    colours << outside;
    const IndexedPicture indexed = indexByPopularity(row(colours));

    QCOMPARE(indexed.palette[0], first);
    QCOMPARE(indexed.palette[1], second);
    QCOMPARE(int(indexed.index(int(colours.size()) - 1, 0)), entry);
}

QTEST_APPLESS_MAIN(TestPicturePalette)
#include "tst_picture_palette.moc"
