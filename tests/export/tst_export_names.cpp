// The file-name rules of the exports: the chart picture's extension rule and the export stem made
// safe for a proposed name.
#include "ExportNames.h"

#include <QTest>

// Checks withGifExtension and exportNamePart against tables of input and expected output. A _data
// slot fills the rows, and Qt Test then calls the slot of the same name once per row, which
// fetches the columns and compares the result. Only strings are involved, so the test runs without
// an application object.
class TestExportNames : public QObject {
    Q_OBJECT
private slots:
    void gifExtension_data();
    void gifExtension();
    void namePart_data();
    void namePart();
};

void TestExportNames::gifExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("used");

    QTest::newRow("chart.gif") << "/r/chart.gif" << "/r/chart.gif";
    QTest::newRow("chart") << "/r/chart" << "/r/chart.gif";
    // The extension is matched by case: .GIF and .Gif do not count as .gif, so chart.GIF is
    // expected to become chart.GIF.gif.
    QTest::newRow("chart.GIF") << "/r/chart.GIF" << "/r/chart.GIF.gif";
    QTest::newRow("chart.Gif") << "/r/chart.Gif" << "/r/chart.Gif.gif";
    QTest::newRow("chart.png") << "/r/chart.png" << "/r/chart.png.gif";
    QTest::newRow("chart.gif.png") << "/r/chart.gif.png" << "/r/chart.gif.png.gif";
    QTest::newRow("chartgif") << "/r/chartgif" << "/r/chartgif.gif";
    QTest::newRow("chart.gif with trailing space") << "/r/chart.gif " << "/r/chart.gif .gif";
    QTest::newRow("only .gif") << ".gif" << ".gif";
    QTest::newRow("gif") << "gif" << "gif.gif";
    QTest::newRow("empty") << "" << ".gif";
    QTest::newRow("folder named .gif") << "/r.gif/chart" << "/r.gif/chart.gif";
    QTest::newRow("Cyrillic name") << "/r/Иванов Krepelin.gif" << "/r/Иванов Krepelin.gif";
}

void TestExportNames::gifExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, used);
    QCOMPARE(withGifExtension(chosen), used);
}

void TestExportNames::namePart_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("part");

    QTest::newRow("plain Cyrillic") << "Иванов И.И. 12.03" << "Иванов И.И. 12.03";
    QTest::newRow("empty") << "" << "";
    // Each replaced character gives one underscore, so the length stays the same: the three
    // slashes of ../../etc/passwd become three underscores and its dots are kept.
    QTest::newRow("slash") << "../../etc/passwd" << ".._.._etc_passwd";
    QTest::newRow("backslash") << "..\\..\\Windows\\x" << ".._.._Windows_x";
    QTest::newRow("drive colon") << "C:x" << "C_x";
    QTest::newRow("Windows forbidden") << "a*b?c\"d<e>f|g" << "a_b_c_d_e_f_g";
    QTest::newRow("tab and bell") << "a\tb\ac" << "a_b_c";
    // The explicit length 3 is needed: without it fromUtf16 would stop at the zero character and
    // the row would hold only the letter a.
    QTest::newRow("zero character") << QString::fromUtf16(u"a\0b", 3) << "a_b";
    QTest::newRow("DEL and C1") << QString::fromUtf16(u"a\u007Fb\u0085c") << "a_b_c";
    QTest::newRow("line breaks") << "a\r\nb" << "a__b";
    QTest::newRow("dots and spaces kept") << " . a . " << " . a . ";
}

void TestExportNames::namePart()
{
    QFETCH(QString, stem);
    QFETCH(QString, part);
    QCOMPARE(exportNamePart(stem), part);
}

QTEST_APPLESS_MAIN(TestExportNames)
#include "tst_export_names.moc"
