// Text as it goes onto a report's page: tabs to the text area's stops, lines wrapped by the
// measured width of their characters.
#include "ReportText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

class TestReportText : public QObject {
    Q_OBJECT
private slots:
    void tabsExpanded_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("none") << "a b" << "a b";
        QTest::newRow("first") << "\tx" << "        x";
        QTest::newRow("after one") << "a\tb" << "a       b";
        QTest::newRow("on a stop") << "12345678\tx" << "12345678        x";
        QTest::newRow("two") << "ab\t\tc" << "ab              c";
        QTest::newRow("last") << "abc\t" << "abc     ";
    }
    void tabsExpanded()
    {
        QFETCH(QString, line);
        QFETCH(QString, expanded);
        QCOMPARE(withTabsExpanded(line), expanded);
    }

    void ownLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("paragraphs") << QStringLiteral("a\u2029b") << QStringList{"a", "b"};
        QTest::newRow("empty line kept") << "a\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("no end") << "a" << QStringList{"a"};
    }
    void ownLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(ownLinesOf(text), lines);
    }

    void wrapped_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("columns");   // the width, in characters of the monospace face
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("fits") << "abc def" << 10 << QStringList{"abc def"};
        QTest::newRow("after a word") << "abc def ghi" << 8 << QStringList{"abc def ", "ghi"};
        QTest::newRow("no word fits") << "abcdefghij" << 4 << QStringList{"abcd", "efgh", "ij"};
        QTest::newRow("empty") << "" << 4 << QStringList{""};
        // Wide characters take their measured room, not that of a narrow one.
        QTest::newRow("Cyrillic") << "Испытуемый код" << 11 << QStringList{"Испытуемый ", "код"};
        // Blanks at a line's end stay on its last piece, however many (a line of tabs): they draw
        // nothing, and pages of nothing would follow.
        QTest::newRow("blanks at the end") << "abc def" + QString(3000, u' ') << 4 << QStringList{"abc ", "def" + QString(3000, u' ')};
        QTest::newRow("blanks alone") << QString(3000, u' ') << 4 << QStringList{QString(3000, u' ')};
        QTest::newRow("blanks within") << "ab" + QString(10, u' ') + "cd" << 4 << QStringList{"ab" + QString(10, u' '), "cd"};
    }
    void wrapped()
    {
        QFETCH(QString, line);
        QFETCH(int, columns);
        QFETCH(QStringList, pieces);
        QImage device(10, 10, QImage::Format_RGB32);
        QFont face(QStringLiteral("Liberation Mono"));
        face.setPointSize(9);
        const qreal width = columns * QFontMetricsF(face, &device).horizontalAdvance(u'M') + 0.01;
        QCOMPARE(wrappedToWidth(line, face, width, &device), pieces);
    }

    // In a proportional face the width of each character counts: a line of wide letters wraps
    // sooner than one of narrow letters of the same length.
    void wrappedByMeasuredWidth()
    {
        QImage device(10, 10, QImage::Format_RGB32);
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPointSize(9);
        const QFontMetricsF metrics(face, &device);
        const qreal width = 40 * metrics.horizontalAdvance(u'i');
        const QString narrow(60, u'i');
        const QString wide(60, u'W');
        for (const QString &line : {narrow, wide}) {
            const QStringList pieces = wrappedToWidth(line, face, width, &device);
            QCOMPARE(pieces.join(QString()), line);
            for (const QString &piece : pieces)
                QVERIFY(metrics.horizontalAdvance(piece) <= width);
        }
        QVERIFY(wrappedToWidth(wide, face, width, &device).size() > wrappedToWidth(narrow, face, width, &device).size());
    }
};

QTEST_MAIN(TestReportText)
#include "tst_report_text.moc"
