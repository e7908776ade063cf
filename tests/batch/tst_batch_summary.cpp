// The summary table's figures and its CSV form: the slope formula, the derived columns, quoting
// as RFC 4180 under each separator, and the row of a file that could not be read.
#include "SummaryTable.h"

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

    void rowColumns()
    {
        const std::vector<SummaryRow> rows{
            {QStringLiteral("a.krp"), figures({38, 41, 40, 42, 39, 41, 38, 39}, {1, 0, 1, 0, 0, 1, 0, 2}), {}}};
        const QByteArray csv = summaryCsv(rows, u';', u',');
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(csv.endsWith("\r\n"));
        const QStringList f = dataFields(csv, u';');
        QCOMPARE(f.size(), 28);
        QCOMPARE(f.mid(0, 5), QStringList({"a.krp", "Испытуемый: код П-0412", "P0412", "39,75", "1,49"}));
        QCOMPARE(f.mid(5, 8), QStringList({"38", "41", "40", "42", "39", "41", "38", "39"}));
        QCOMPARE(f.mid(13, 8), QStringList({"1", "0", "1", "0", "0", "1", "0", "2"}));
        // Sums, least, most, range, slope -0.095 (-4 / 42), and an empty status.
        QCOMPARE(f.mid(21), QStringList({"318", "5", "38", "42", "4", "-0,095", ""}));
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
        const QString csv = QString::fromUtf8(summaryCsv({{QStringLiteral("x"), f, {}}}, separator.front(), u'.'));
        const QString row = csv.split(QStringLiteral("\r\n")).value(1);
        QVERIFY2(row.startsWith(QStringLiteral("x") + separator + field + separator), qPrintable(row));
    }

    // The decimal separator is the one asked for, even when it is the column separator: the
    // field is then quoted.
    void decimalLikeSeparator()
    {
        const QString csv = QString::fromUtf8(
            summaryCsv({{QStringLiteral("x"), figures({1, 2, 3, 4, 5, 6, 7, 8}, {}), {}}}, u',', u','));
        QVERIFY(csv.contains(QStringLiteral(",\"39,75\",\"1,49\",")));
    }

    void failedRowHoldsOnlyItsMessage()
    {
        const QString csv = QString::fromUtf8(
            summaryCsv({{QStringLiteral("bad.krp"), std::nullopt, QStringLiteral("не удалось открыть")}}, u';', u','));
        QCOMPARE(csv.split(QStringLiteral("\r\n")).value(1),
                 QStringLiteral("bad.krp") + QString(27, u';') + QStringLiteral("не удалось открыть"));
    }
};

QTEST_GUILESS_MAIN(TestBatchSummary)
#include "tst_batch_summary.moc"
