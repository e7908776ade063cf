// File names in any bytes: read into the program's text and back to the same bytes, and shown
// with the bytes the system cannot read written out; names in Latin letters for print jobs.
#include "AnyNameFolder.h"
#include "LatinTransliteration.h"
#include "LocalFileNames.h"
#include "TerminalText.h"

#include <QTest>

class TestTextcodecNames : public QObject {
    Q_OBJECT
private slots:
    void bytesKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");   // as terminalText shows the name
        QTest::newRow("ASCII") << QByteArray("a b.krp") << "a b.krp";
        QTest::newRow("UTF-8 Cyrillic") << QByteArray("Результат 1.krp") << "Результат 1.krp";
        QTest::newRow("four-byte UTF-8") << QByteArray("\xF0\x9F\x98\x80.krp") << QStringLiteral("\U0001F600.krp");
        QTest::newRow("Windows-1251") << Windows1251FileName << Windows1251FileNameShown;
        QTest::newRow("UTF-8 and Windows-1251 mixed") << QByteArray("Ж-\xC6.krp") << "Ж-\\xC6.krp";
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << "a\\xC0\\xAFb";
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << "\\xED\\xA0\\x80";
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "\\xF4\\x90\\x80\\x80";
        QTest::newRow("sequence cut short at the end") << QByteArray("a\xD0") << "a\\xD0";
        QTest::newRow("sequence cut short by ASCII") << QByteArray("\xE2\x82z") << "\\xE2\\x82z";
        QTest::newRow("control character and a bad byte") << QByteArray("\x1B[2J\xFF") << "\\x1B[2J\\xFF";
    }
    void bytesKept()
    {
        QFETCH(QByteArray, bytes);
        const QString name = fileNameFromBytes(bytes);
        QCOMPARE(fileNameBytes(name), bytes);
        QTEST(terminalText(name), "shown");
        // What is valid UTF-8 reads as Qt reads it.
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(name, QString::fromUtf8(bytes));
    }

    // A surrogate that stands for no byte is shown by its code, and a pair as its character.
    void surrogatesShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lone high") << QString(QChar(0xD800)) + u'a' << "\\uD800a";
        QTest::newRow("lone low below the bytes") << QString(QChar(0xDC41)) << "\\uDC41";
        QTest::newRow("pair whose low half looks like a byte")
            << QString(QChar(0xDBFF)) + QChar(0xDC80) << QString(QChar(0xDBFF)) + QChar(0xDC80);
    }
    void surrogatesShown()
    {
        QFETCH(QString, text);
        QTEST(terminalText(text), "shown");
    }

    // What a print job is named, which spoolers make a file name of ASCII letters.
    void transliterated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin");
        QTest::newRow("ASCII as it is") << "P0412_2026-12-01 Krepelin (2)" << "P0412_2026-12-01 Krepelin (2)";
        QTest::newRow("Russian") << "Иванова Юлия Щукина 2026 Krepelin" << "Ivanova Iuliia Shchukina 2026 Krepelin";
        QTest::newRow("capitals") << "ЖУК Жук" << "ZHUK Zhuk";
        QTest::newRow("hard and soft signs, ё, й") << "Подъезд Ольга Семён Йошкар" << "Podieezd Olga Semen Ioshkar";
        QTest::newRow("accents") << "Zoë Müller café" << "Zoe Muller cafe";
        QTest::newRow("no Latin reading") << "№ 5 — 漢" << "No 5 _ _";
        QTest::newRow("control characters") << "a\tb\x1B" << "a_b_";
    }
    void transliterated()
    {
        QFETCH(QString, text);
        QTEST(latinTransliteration(text), "latin");
    }
};

QTEST_APPLESS_MAIN(TestTextcodecNames)
#include "tst_textcodec_names.moc"
