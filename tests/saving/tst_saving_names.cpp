// The file-name rules of the exports: the chart picture's extension rule, the export stem made
// safe and short enough for a proposed name, the names too long for any file system, and names in
// bytes that are not UTF-8 carried to the file and shown.
#include "ExportNames.h"
#include "LocalFileNames.h"

#include <QFile>
#include <QTest>

// Pins down the export and file-name helpers by tables of inputs and expected results. Each
// `_data` slot fills the rows for the slot named like it without `_data`, and Qt Test runs that
// slot once per row, where QFETCH takes the cells by column name and type. A renamed slot or
// column must therefore change in both places. The slots share no state, so they may run in any
// order or alone.
class TestSavingNames : public QObject {
    Q_OBJECT
private slots:
    void gifExtension_data();
    void gifExtension();
    void namePart_data();
    void namePart();
    void proposedName_data();
    void proposedName();
    void overlongName_data();
    void overlongName();
    void namesInAnyBytes_data();
    void namesInAnyBytes();
};

void TestSavingNames::gifExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("used");

    QTest::newRow("chart.gif") << "/r/chart.gif" << "/r/chart.gif";
    QTest::newRow("chart") << "/r/chart" << "/r/chart.gif";
    QTest::newRow("chart.GIF") << "/r/chart.GIF" << "/r/chart.GIF.gif";
    QTest::newRow("chart.Gif") << "/r/chart.Gif" << "/r/chart.Gif.gif";
    // Only a final lower-case ".gif" counts: any other ending is kept and ".gif" added after it,
    // so the user's text is never shortened.
    QTest::newRow("chart.png") << "/r/chart.png" << "/r/chart.png.gif";
    QTest::newRow("chart.gif.png") << "/r/chart.gif.png" << "/r/chart.gif.png.gif";
    QTest::newRow("chartgif") << "/r/chartgif" << "/r/chartgif.gif";
    QTest::newRow("chart.gif with trailing space") << "/r/chart.gif " << "/r/chart.gif .gif";
    QTest::newRow("only .gif") << ".gif" << ".gif";
    QTest::newRow("gif") << "gif" << "gif.gif";
    QTest::newRow("empty") << "" << ".gif";
    // A ".gif" earlier in the path doesn't count; the name itself still gets one.
    QTest::newRow("folder named .gif") << "/r.gif/chart" << "/r.gif/chart.gif";
    QTest::newRow("Cyrillic name") << "/r/Иванов Krepelin.gif" << "/r/Иванов Krepelin.gif";
}

void TestSavingNames::gifExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, used);
    QCOMPARE(withGifExtension(chosen), used);
}

void TestSavingNames::namePart_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("part");

    QTest::newRow("plain Cyrillic") << "Иванов И.И. 12.03" << "Иванов И.И. 12.03";
    QTest::newRow("empty") << "" << "";
    // Dots stay and each slash becomes one underscore, so the result holds no separator and stays
    // a single name.
    QTest::newRow("slash") << "../../etc/passwd" << ".._.._etc_passwd";
    QTest::newRow("backslash") << "..\\..\\Windows\\x" << ".._.._Windows_x";
    QTest::newRow("drive colon") << "C:x" << "C_x";
    QTest::newRow("Windows forbidden") << "a*b?c\"d<e>f|g" << "a_b_c_d_e_f_g";
    QTest::newRow("tab and bell") << "a\tb\ac" << "a_b_c";
    // The length 3 is needed: without it fromUtf16 would stop at the zero and the row would test
    // just "a".
    QTest::newRow("zero character") << QString::fromUtf16(u"a\0b", 3) << "a_b";
    QTest::newRow("DEL and C1") << QString::fromUtf16(u"a\u007Fb\u0085c") << "a_b_c";
    // Replacement goes character by character: CR and LF give two underscores, not one for the
    // pair.
    QTest::newRow("line breaks") << "a\r\nb" << "a__b";
    QTest::newRow("dots and spaces kept") << " . a . " << " . a . ";
}

void TestSavingNames::namePart()
{
    QFETCH(QString, stem);
    QFETCH(QString, part);
    QCOMPARE(exportNamePart(stem), part);
}

void TestSavingNames::proposedName_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("name");

    // These 13 ASCII bytes leave 255 - 13 = 242 for the stem, the number the rows below are built
    // around. The test slot passes the same suffix, so the two must change together.
    const QString suffix = QStringLiteral(" Krepelin.gif");
    QTest::newRow("short") << "Иванов 12.03" << "Иванов 12.03" + suffix;
    QTest::newRow("242 ASCII: 255 bytes, whole") << QString(242, u'a') << QString(242, u'a') + suffix;
    QTest::newRow("243 ASCII: cut by one") << QString(243, u'a') << QString(242, u'a') + suffix;
    QTest::newRow("4096 ASCII") << QString(4096, u'a') << QString(242, u'a') + suffix;
    QTest::newRow("121 Cyrillic: 242 bytes, whole") << QString(121, u'ж') << QString(121, u'ж') + suffix;
    QTest::newRow("300 Cyrillic: cut to 242 bytes") << QString(300, u'ж') << QString(121, u'ж') + suffix;
    // 1 + 2 x 120 bytes leave one byte, too few for the next letter's two.
    QTest::newRow("odd room: no half letter") << "a" + QString(300, u'ж') << "a" + QString(120, u'ж') + suffix;
    // The 240 letters and "е" fill 242 bytes, but the accent needs two more; letter and accent go
    // together, and "z" after them isn't moved up.
    QTest::newRow("accent stays with its letter")
        << QString(240, u'a') + QStringLiteral("е\u0301z") << QString(240, u'a') + suffix;
    // A lone half would take three bytes and fit.
    QTest::newRow("pair of surrogates stays whole")
        << QString(239, u'a') + QStringLiteral("\U0001F600") << QString(239, u'a') + suffix;
    QTest::newRow("made safe before it is cut") << "/" + QString(300, u'a') << "_" + QString(241, u'a') + suffix;
}

void TestSavingNames::proposedName()
{
    QFETCH(QString, stem);
    QFETCH(QString, name);
    const QString proposed = exportFileName(stem, QStringLiteral(" Krepelin.gif"));
    QCOMPARE(proposed, name);
    // Measured in encoded bytes, not characters: 121 Cyrillic letters with the suffix are 134
    // characters but 255 bytes.
    QVERIFY(QFile::encodeName(proposed).size() <= MaxFileNameBytes);
}

void TestSavingNames::overlongName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("overlong");   // empty: every name fits

    QTest::newRow("short") << "/r/chart.gif" << QString();
    QTest::newRow("255 ASCII") << "/r/" + QString(255, u'a') << QString();
    QTest::newRow("256 ASCII") << "/r/" + QString(256, u'a') << QString(256, u'a');
    QTest::newRow("127 Cyrillic and a letter: 255 bytes") << "/r/" + QString(127, u'ж') + "a" << QString();
    QTest::newRow("128 Cyrillic: 256 bytes") << "/r/" + QString(128, u'ж') << QString(128, u'ж');
    // Each part of the path is measured, and the one too long is returned, here the folder and not
    // the last name.
    QTest::newRow("folder too long") << "/" + QString(300, u'a') + "/chart" << QString(300, u'a');
    QTest::newRow("relative") << QString(256, u'a') << QString(256, u'a');
    // 4000 bytes in all, yet no part exceeds three: the length of the whole path isn't judged.
    QTest::newRow("long path of short names") << QStringLiteral("/abc").repeated(1000) << QString();
}

void TestSavingNames::overlongName()
{
    QFETCH(QString, path);
    QFETCH(QString, overlong);
    // No value becomes an empty string, matching the empty cells of the table.
    QCOMPARE(overlongNameIn(path).value_or(QString()), overlong);
}


void TestSavingNames::namesInAnyBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("foreign");

    QTest::newRow("ASCII") << QByteArray("typical.krp") << "typical.krp" << false;
    QTest::newRow("UTF-8 Cyrillic") << QByteArray("Петров.krp") << "Петров.krp" << false;
    QTest::newRow("UTF-8 beyond the BMP") << QByteArray("\xF0\x9F\x98\x80.krp") << QString::fromUtf8("\xF0\x9F\x98\x80.krp") << false;
    QTest::newRow("Windows-1251 Cyrillic") << QByteArray("\xCF\xE5\xF2\xF0\xEE\xE2.krp") << "\\xCF\\xE5\\xF2\\xF0\\xEE\\xE2.krp" << true;
    QTest::newRow("a lead byte at the end") << QByteArray("a\xD0") << "a\\xD0" << true;
    // Decoded loosely, these two bytes would give "/", a separator inside a name; they must count
    // as foreign.
    QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << "\\xC0\\xAF" << true;
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xB3\x80") << "\\xED\\xB3\\x80" << true;
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "\\xF4\\x90\\x80\\x80" << true;
    // Only the foreign bytes are written out; the valid letters around them stay readable.
    QTest::newRow("mixed") << QByteArray("Иван\xEE\xE2 1.krp") << "Иван\\xEE\\xE2 1.krp" << true;
}

// Every name goes back to its very bytes, and one that is not UTF-8 shows those bytes written out.
void TestSavingNames::namesInAnyBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(bool, foreign);
    const QString name = fileNameFromLocal(bytes);
    // Compared as bytes, so a replaced or dropped byte fails even where the shown text looks
    // right.
    QCOMPARE(localFileName(name), bytes);
    QCOMPARE(hasForeignBytes(name), foreign);
    QCOMPARE(shownFileName(name), shown);
}

// The class is defined in this source file, so the moc output has to be included after it.
QTEST_APPLESS_MAIN(TestSavingNames)
#include "tst_saving_names.moc"
