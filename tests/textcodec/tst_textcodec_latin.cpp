// Text in Latin letters, for what a print job is named: spoolers make a file name of its ASCII
// letters alone.
#include "LatinTransliteration.h"

#include <QTest>

class TestTextcodecLatin : public QObject {
    Q_OBJECT
private slots:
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

QTEST_APPLESS_MAIN(TestTextcodecLatin)
#include "tst_textcodec_latin.moc"
