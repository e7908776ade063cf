// The line rules of a decoded result text: CR LF separates lines, the count rule, the 4096
// character cut and the empty line past either end.
#include "ByteText.h"
#include "ResultLines.h"

#include <QTest>

#include <limits>

// Both tests build ResultLines on a byte array that stays alive in the test function while the
// lines are read.
class TestResultLines : public QObject {
    Q_OBJECT
private slots:
    void count_data();
    void count();
    void line_data();
    void line();
};

void TestResultLines::count_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");

    // A CR LF ends a line but does not open another one after it: "a\r\n" is one line and
    // "a\r\n\r\n" is two, the second empty. Text without a final CR LF still counts as a line.
    QTest::newRow("empty text") << QByteArray() << 0;
    QTest::newRow("one character") << QByteArray("a") << 1;
    QTest::newRow("ended by CR LF") << QByteArray("a\r\n") << 1;
    QTest::newRow("ended by two CR LF") << QByteArray("a\r\n\r\n") << 2;
    QTest::newRow("only CR LF") << QByteArray("\r\n") << 1;
    QTest::newRow("two lines, last not ended") << QByteArray("a\r\nb") << 2;
    QTest::newRow("lone CR is no break") << QByteArray("a\rb\r") << 1;
    QTest::newRow("lone LF is no break") << QByteArray("a\nb\n") << 1;
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << 2;
}

void TestResultLines::count()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QCOMPARE(ResultLines(view(text)).count(), count);
}

void TestResultLines::line_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QByteArray>("line");

    // The lines carry their own index, so a result that is off by one shows in the comparison.
    QByteArray thirtyLines;
    for (int i = 0; i < 30; ++i)
        thirtyLines += "line " + QByteArray::number(i) + "\r\n";
    const QByteArray longLine(5000, 'x');

    QTest::newRow("first") << QByteArray("a\r\nb") << qint64(0) << QByteArray("a");
    QTest::newRow("last, not ended") << QByteArray("a\r\nb") << qint64(1) << QByteArray("b");
    QTest::newRow("middle of thirty") << thirtyLines << qint64(17) << QByteArray("line 17");
    // A missing line and an existing empty line both read as empty; count() is what tells them
    // apart.
    QTest::newRow("past the end") << QByteArray("a\r\nb") << qint64(2) << QByteArray();
    QTest::newRow("line 40 of 30") << thirtyLines << qint64(40) << QByteArray();
    QTest::newRow("below 0") << QByteArray("a\r\nb") << qint64(-1) << QByteArray();
    // The extreme indexes must give an empty line too, so the range check cannot rest on
    // arithmetic that overflows qint64. The column is qint64, hence the explicit qint64() around
    // the small indexes.
    QTest::newRow("lowest index") << QByteArray("a") << std::numeric_limits<qint64>::min() << QByteArray();
    QTest::newRow("highest index") << QByteArray("a") << std::numeric_limits<qint64>::max() << QByteArray();
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << qint64(1) << QByteArray();
    QTest::newRow("lone CR and LF stay") << QByteArray("a\rb\nc\r\nd") << qint64(0) << QByteArray("a\rb\nc");
    QTest::newRow("5000 characters cut") << longLine << qint64(0) << longLine.left(4096);
    // The 904 characters beyond the cut are dropped and do not form a line of their own, so "next"
    // keeps index 1.
    QTest::newRow("line after a cut line") << longLine + "\r\nnext" << qint64(1) << QByteArray("next");
    QTest::newRow("4096 characters kept") << longLine.left(4096) + "\r\n" << qint64(0) << longLine.left(4096);
}

void TestResultLines::line()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, index);
    QFETCH(QByteArray, line);
    QCOMPARE(bytes(ResultLines(view(text)).line(index)), line);
}

QTEST_GUILESS_MAIN(TestResultLines)
#include "tst_result_lines.moc"
