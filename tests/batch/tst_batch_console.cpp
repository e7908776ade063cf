// What the companion prints of a text: every character a terminal would act on written out, the
// rest as it is.
#include "Console.h"

#include <QTest>

class TestBatchConsole : public QObject {
    Q_OBJECT
private slots:
    void terminalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain, Cyrillic") << "Файл \"Иванов (2).krp\"" << "Файл \"Иванов (2).krp\"";
        QTest::newRow("escape") << "a\x1b[2Jb" << "a\\x1B[2Jb";
        QTest::newRow("bell") << "a\x07" << "a\\x07";
        QTest::newRow("line break") << "a\nb\rc" << "a\\x0Ab\\x0Dc";
        QTest::newRow("tab") << "a\tb" << "a\\x09b";
        QTest::newRow("delete") << "a\x7f" << "a\\x7F";
        // The C1 control introducer that some terminals take like ESC [.
        QTest::newRow("C1 control") << QStringLiteral("a\u009b2J") << "a\\x9B2J";
        QTest::newRow("right-to-left override") << QStringLiteral("a\u202Etxt.exe") << "a\\u202Etxt.exe";
        QTest::newRow("isolate") << QStringLiteral("\u2066a\u2069") << "\\u2066a\\u2069";
        QTest::newRow("backslash stays") << "a\\x1B" << "a\\x1B";
    }
    void terminalText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(::terminalText(text), shown);
    }
};

QTEST_APPLESS_MAIN(TestBatchConsole)
#include "tst_batch_console.moc"
