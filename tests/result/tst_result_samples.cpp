// The sample results as the build writes them into Data (Windows-1251, CR LF, scrambled with the
// configured key): each one opens under either decimal separator and reads as the samples intend.
#include "ByteText.h"
#include "SampleData.h"
#include "Windows1251.h"
#include "DecodeBuffer.h"
#include "InterpretResult.h"

#include <QDir>
#include <QTest>

#include <cmath>
#include <numeric>

// Two views of the same files: keyValues() compares four named samples with values written out
// here, and everySample() checks the inner agreement of each sample found in the examples folder,
// so a new one is covered without a new row.
class TestSamples : public QObject {
    Q_OBJECT
private slots:
    void keyValues_data();
    void keyValues();
    void everySample_data();
    void everySample();
};

// Each row looks closely at one interval. Interval 8 of the typical sample has two details, joined
// in file order into one label. Each keeps the blank before its text, so the label begins with
// one. Interval 6 of the falling sample has an empty label.
void TestSamples::keyValues_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("exportStem");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("standardDeviation");
    QTest::addColumn<int>("interval");   // from 1, the interval whose counts and label are checked
    QTest::addColumn<double>("solutions");
    QTest::addColumn<QString>("label");

    QTest::newRow("typical") << "typical" << '.' << QString::fromUtf8("Испытуемый: код П-0412, мужчина, 34 года")
                             << QByteArray("P0412_2026-12-01") << 39.75 << 1.49 << 8 << 39.0
                             << QString(" 3+9=11 (12); 8+8=15 (16);");
    QTest::newRow("many errors") << "many-errors" << '.' << QString::fromUtf8("Испытуемый: код П-0587, женщина, 52 года")
                                 << QByteArray("P0587_2026-12-03") << 30.62 << 3.54 << 1 << 34.0
                                 << QString(" 2+3=4 (5); 7+4=1 (11); 6+6=11 (12);");
    QTest::newRow("falling") << "falling" << '.' << QString::fromUtf8("Испытуемый: код П-0633, мужчина, 67 лет")
                             << QByteArray("P0633_2026-12-08") << 12.0 << 8.25 << 6 << 2.0 << QString();
    QTest::newRow("comma") << "comma" << ',' << QString::fromUtf8("Испытуемый: код П-0701, женщина, 28 лет")
                           << QByteArray("P0701_2026-12-15") << 45.25 << 1.67 << 2 << 47.0
                           << QString(" 5+6=10 (11);");
}

void TestSamples::keyValues()
{
    QFETCH(QString, sample);
    QFETCH(char, separator);
    QFETCH(QString, subject);
    QFETCH(QByteArray, exportStem);
    QFETCH(double, mean);
    QFETCH(double, standardDeviation);
    QFETCH(int, interval);
    QFETCH(double, solutions);
    QFETCH(QString, label);

    DecodeBuffer buffer;
    // The load has to come before lines(), which gives the lines of the text then held by the
    // buffer.
    QVERIFY(!buffer.load(sampleDataPath(sample).toStdString()));
    const auto result = interpretResult(buffer.lines(), separator);
    QVERIFY(std::holds_alternative<ResultRecord>(result));
    const ResultRecord &record = std::get<ResultRecord>(result);

    QCOMPARE(fromWindows1251(record.subjectLine), subject);
    QCOMPARE(fromWindows1251(record.footLine), subject);
    QCOMPARE(bytes(record.exportStem), exportStem);
    QCOMPARE(record.mean, mean);
    QCOMPARE(record.standardDeviation, standardDeviation);
    // The intervals count from 1 and the points from 0.
    QCOMPARE(record.series[Series::Solved][interval - 1].y, solutions);
    QCOMPARE(fromWindows1251(record.series[Series::Errors][interval - 1].label), label);
    const QStringList analysisLines = fromWindows1251(record.analysisText).split(QStringLiteral("\r\n"));
    QVERIFY(fromWindows1251(record.titleLines[0]).endsWith(analysisLines[8] + "]"));
}

// The rows come from the source texts, while the test opens the built file of the same name, so a
// text that was not built into Data fails here. CMakeLists.txt also matches the pattern and is
// passed over. The name is taken up to its first dot.
void TestSamples::everySample_data()
{
    QTest::addColumn<QString>("sample");

    const QDir examples(QStringLiteral(TALLYSCOPE_EXAMPLES));
    for (const QFileInfo &text : examples.entryInfoList({"*.txt"}, QDir::Files)) {
        if (text.fileName() != QLatin1String("CMakeLists.txt"))
            QTest::newRow(qPrintable(text.baseName())) << text.baseName();
    }
}

// What makes a sample a faithful result, whichever one is added: it opens to the same record under
// either user's separator, its errors counts give out exactly its ErrorDetail lines, and its mean and standard
// deviation (of a sample, written to two places) are those of its solutions.
void TestSamples::everySample()
{
    QFETCH(QString, sample);

    DecodeBuffer buffer;
    const auto error = buffer.load(sampleDataPath(sample).toStdString());
    QVERIFY2(!error, error ? error->cause.message().c_str() : "");
    // Both readings use the same lines, so the separator is the only thing that differs between
    // them.
    const ResultLines lines = buffer.lines();
    const auto underPoint = interpretResult(lines, '.');
    const auto underComma = interpretResult(lines, ',');
    QVERIFY(std::holds_alternative<ResultRecord>(underPoint));
    QVERIFY(std::holds_alternative<ResultRecord>(underComma));
    const ResultRecord &record = std::get<ResultRecord>(underPoint);
    QCOMPARE(std::get<ResultRecord>(underComma).mean, record.mean);
    QCOMPARE(std::get<ResultRecord>(underComma).standardDeviation, record.standardDeviation);

    const auto &bars = record.series[Series::Errors];
    const double errorTotal = std::accumulate(bars.begin(), bars.end(), 0.0,
                                              [](double sum, const ChartPoint &bar) { return sum + bar.y; });
    // 25 lines come before the first detail, so a sample of 31 lines must have error counts that
    // add up to 6.
    QCOMPARE(errorTotal, double(lines.count() - 25));

    std::vector<double> solutions;
    for (const ChartPoint &point : record.series[Series::Solved])
        solutions.push_back(point.y);
    // The mean is worked out anew from the solved points, whose counts are whole numbers, and not
    // taken from the record it is to confirm.
    const double mean = std::accumulate(solutions.begin(), solutions.end(), 0.0) / solutions.size();
    double squares = 0;
    for (const double y : solutions)
        squares += (y - mean) * (y - mean);
    // Rounding to two places moves a value by up to 0.005, and the 1e-9 leaves room for
    // floating-point error at that very edge: 245 solutions in 8 intervals give 30.625, which the
    // sample with many errors writes as 30.62.
    QVERIFY(std::abs(record.mean - mean) <= 0.005 + 1e-9);
    // The squares are divided by one less than the number of intervals, 7 for eight, as for the
    // deviation of a sample. Dividing by 8 would give a smaller value: 1.49 would become about
    // 1.39, far outside the tolerance.
    QVERIFY(std::abs(record.standardDeviation - std::sqrt(squares / (solutions.size() - 1))) <= 0.005 + 1e-9);
}

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_result_samples.moc"
