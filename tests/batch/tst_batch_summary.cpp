// The summary table's figures and its CSV form: the slope formula and how it is written, the
// derived columns, quoting as RFC 4180 under each separator, texts a spreadsheet would run made
// inert, and the row of a file that could not be read.
#include "SummaryCsv.h"

#include <QTest>

#include <vector>

namespace {

ResultFigures figures(std::array<long long, IntervalCount> solutions, std::array<long long, IntervalCount> errors)
{
    ResultFigures f;
    f.subjectLine = QStringLiteral("Испытуемый: код П-0412");
    f.exportStem = QStringLiteral("P0412");
    f.mean = QStringLiteral("39.75");
    f.standardDeviation = QStringLiteral("1.49");
    f.solutions = solutions;
    f.errors = errors;
    return f;
}

// The table of these rows, as a run writes it.
QByteArray summaryCsv(const std::vector<SummaryRow> &rows, QChar separator, QChar decimal)
{
    QByteArray csv = summaryHead(separator);
    for (const SummaryRow &row : rows)
        csv += summaryLine(row, separator, decimal);
    return csv;
}

// The data row's fields, split at the separator (the test rows hold no quoted separator).
QStringList dataFields(const QByteArray &csv, QChar separator)
{
    const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    return lines.value(1).split(separator);
}

// The digits after the decimal point of a slope's text.
qsizetype decimalsOf(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : text.size() - point - 1;
}

} // namespace

class TestBatchSummary : public QObject {
    Q_OBJECT
private slots:
    void slope_data()
    {
        QTest::addColumn<QList<long long>>("solutions");
        QTest::addColumn<double>("slope");
        QTest::newRow("level") << QList<long long>{30, 30, 30, 30, 30, 30, 30, 30} << 0.0;
        QTest::newRow("one more each interval") << QList<long long>{1, 2, 3, 4, 5, 6, 7, 8} << 1.0;
        QTest::newRow("two fewer each interval") << QList<long long>{20, 18, 16, 14, 12, 10, 8, 6} << -2.0;
        // (8 - 4.5) * 42 / 42: only the last interval counts.
        QTest::newRow("only the last interval") << QList<long long>{0, 0, 0, 0, 0, 0, 0, 42} << 3.5;
    }
    void slope()
    {
        QFETCH(QList<long long>, solutions);
        QFETCH(double, slope);
        std::array<long long, IntervalCount> s{};
        std::copy(solutions.begin(), solutions.end(), s.begin());
        QCOMPARE(solutionsSlope(s), slope);
    }

    void slopeText_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << -2.0 << "-2";
        QTest::newRow("a quarter") << 0.25 << "0.25";
        QTest::newRow("three decimals") << 0.405 << "0.4050";
        QTest::newRow("three decimals, negative") << -2.548 << "-2.5480";
        QTest::newRow("rounded to four") << 17.0 / 42 << "0.4048";
        QTest::newRow("a zero fourth decimal") << 0.119 << "0.1190";
        QTest::newRow("rounds to zero") << -0.00004 << "0";
    }
    void slopeText()
    {
        QFETCH(double, slope);
        QFETCH(QString, text);
        QCOMPARE(::slopeText(slope), text);
    }

    // Every slope a result can have is a multiple of 1/84: none is written with exactly three
    // decimals, which an import that groups thousands by "," or "." would read as a whole number,
    // and each reads back within the rounding.
    void slopeNeverLooksLikeThousands()
    {
        for (int m = -2000; m <= 2000; ++m) {
            const double slope = m / 84.0;
            const QString text = ::slopeText(slope);
            QVERIFY2(decimalsOf(text) != 3 && decimalsOf(text) <= 4, qPrintable(text));
            QVERIFY2(std::abs(text.toDouble() - slope) <= 0.00005, qPrintable(text));
        }
    }

    void rowColumns()
    {
        const std::vector<SummaryRow> rows{
            {QStringLiteral("a.krp"), figures({38, 41, 40, 42, 39, 41, 38, 39}, {1, 0, 1, 0, 0, 1, 0, 2}), {}, {}}};
        const QByteArray csv = summaryCsv(rows, u';', u',');
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(csv.endsWith("\r\n"));
        const QStringList f = dataFields(csv, u';');
        QCOMPARE(f.size(), summaryColumnNames().size());
        QCOMPARE(f.mid(0, 5), QStringList({"a.krp", "Испытуемый: код П-0412", "P0412", "39,75", "1,49"}));
        QCOMPARE(f.mid(5, 8), QStringList({"38", "41", "40", "42", "39", "41", "38", "39"}));
        QCOMPARE(f.mid(13, 8), QStringList({"1", "0", "1", "0", "0", "1", "0", "2"}));
        // Sums, least, most, range, slope -0.0952 (-4 / 42), an empty status and an empty note.
        QCOMPARE(f.mid(21), QStringList({"318", "5", "38", "42", "4", "-0,0952", "", ""}));
        QCOMPARE(QString::fromUtf8(csv).split(QStringLiteral("\r\n")).value(0).split(u';').mid(27),
                 QStringList({"Состояние", "Примечание"}));
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("field");   // as it stands in the file
        QTest::newRow("plain") << ";" << "Иванов" << "Иванов";
        QTest::newRow("semicolon under ;") << ";" << "a;b" << "\"a;b\"";
        QTest::newRow("comma under ;") << ";" << "a,b" << "a,b";
        QTest::newRow("comma under ,") << "," << "a,b" << "\"a,b\"";
        QTest::newRow("tab under tab") << "\t" << "a\tb" << "\"a\tb\"";
        QTest::newRow("quote") << ";" << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    }
    void quoting()
    {
        QFETCH(QString, separator);
        QFETCH(QString, subject);
        QFETCH(QString, field);
        ResultFigures f = figures({1, 1, 1, 1, 1, 1, 1, 1}, {});
        f.subjectLine = subject;
        const QString csv = QString::fromUtf8(summaryCsv({{QStringLiteral("x"), f, {}, {}}}, separator.front(), u'.'));
        const QString row = csv.split(QStringLiteral("\r\n")).value(1);
        QVERIFY2(row.startsWith(QStringLiteral("x") + separator + field + separator), qPrintable(row));
    }

    // A text cell that begins like a formula gets a leading apostrophe, in whichever text column
    // it stands; inside a text the same characters are left alone.
    void formulaLikeTexts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");   // as it stands in the file under ";"
        QTest::newRow("=") << 1 << "=1+2" << "'=1+2";
        QTest::newRow("+") << 1 << "+79001234567" << "'+79001234567";
        QTest::newRow("-") << 1 << "-2+3" << "'-2+3";
        QTest::newRow("@") << 1 << "@SUM(A1:A2)" << "'@SUM(A1:A2)";
        QTest::newRow("tab") << 1 << "\t=1+2" << "'\t=1+2";
        QTest::newRow("CR") << 1 << "\r=1+2" << "\"'\r=1+2\"";
        QTest::newRow("a link, quoted") << 1 << "=HYPERLINK(\"http://example.org\";\"нажми\")"
                                        << "\"'=HYPERLINK(\"\"http://example.org\"\";\"\"нажми\"\")\"";
        QTest::newRow("inside a text") << 1 << "Иванов =1+2" << "Иванов =1+2";
        QTest::newRow("source") << 0 << "-n.krp" << "'-n.krp";
        QTest::newRow("stem") << 2 << "@P0412" << "'@P0412";
        QTest::newRow("status") << 27 << "=bad" << "'=bad";
        QTest::newRow("note") << 28 << "+note" << "'+note";
    }
    void formulaLikeTexts()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, field);
        SummaryRow row{QStringLiteral("x.krp"), figures({1, 1, 1, 1, 1, 1, 1, 1}, {}), {}, {}};
        if (column == 0)
            row.source = text;
        else if (column == 1)
            row.figures->subjectLine = text;
        else if (column == 2)
            row.figures->exportStem = text;
        else if (column == 27)
            row.status = text;
        else
            row.note = text;
        const QString line = QString::fromUtf8(summaryLine(row, u';', u','));
        // The field's place: the number of separators before it.
        qsizetype start = 0;
        for (int k = 0; k < column; ++k)
            start = line.indexOf(u';', start) + 1;
        QVERIFY2(QStringView(line).sliced(start).startsWith(field), qPrintable(line));
    }

    // Numbers are never touched, a negative one neither.
    void negativeNumbersLeftAlone()
    {
        ResultFigures f = figures({40, 38, 36, 34, 32, 30, 28, 26}, {});
        f.mean = QStringLiteral("-3.25");
        const QStringList fields = dataFields(summaryCsv({{QStringLiteral("x"), f, {}, {}}}, u';', u','), u';');
        QCOMPARE(fields[3], QStringLiteral("-3,25"));
        QCOMPARE(fields[26], QStringLiteral("-2"));
    }

    // The decimal separator is the one asked for, even when it is the column separator: the
    // field is then quoted.
    void decimalLikeSeparator()
    {
        const QString csv = QString::fromUtf8(
            summaryCsv({{QStringLiteral("x"), figures({1, 2, 3, 4, 5, 6, 7, 8}, {}), {}, {}}}, u',', u','));
        QVERIFY(csv.contains(QStringLiteral(",\"39,75\",\"1,49\",")));
    }

    void failedRowHoldsOnlyItsMessage()
    {
        const QString csv = QString::fromUtf8(
            summaryCsv({{QStringLiteral("bad.krp"), std::nullopt, QStringLiteral("не удалось открыть"), {}}}, u';', u','));
        QCOMPARE(csv.split(QStringLiteral("\r\n")).value(1),
                 QStringLiteral("bad.krp") + QString(27, u';') + QStringLiteral("не удалось открыть;"));
    }
};

QTEST_GUILESS_MAIN(TestBatchSummary)
#include "tst_batch_summary.moc"
