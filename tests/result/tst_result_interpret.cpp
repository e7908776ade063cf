// Interpretation of decoded result lines: the analysis text, the points of the five series with
// the error details given out to the intervals, the title and foot, and the errors it reports.
#include "ByteText.h"
#include "Windows1251.h"
#include "InterpretResult.h"
#include "ResultShape.h"

#include <QTest>

namespace {

// The fields are 3, 7 and 7 columns wide, 17 in all: interval 1 with 21 solutions and 2 errors
// gives "  1     21      2". A number longer than its field is not cut but pushes the rest to the
// right, so the counts used with it must fit seven characters, the sign included.
QByteArray intervalRow(int interval, int solutions, int errors)
{
    return QByteArray::number(interval).rightJustified(3) + QByteArray::number(solutions).rightJustified(7)
        + QByteArray::number(errors).rightJustified(7);
}

// A well-formed result: the lines before the first error detail, with the given counts, then the ErrorDetail lines.
// Every other line names its own index, so that the analysis text shows where each line came from.
QList<QByteArray> resultFile(const QList<int> &errors = QList<int>(8, 0), const QList<QByteArray> &details = {})
{
    // The details are added behind the fixed part, so the first one stands at
    // FirstErrorDetailLineIndex. The placeholder lines are written first, because the mean, the
    // deviation and the eight rows then replace some of them.
    QList<QByteArray> lines;
    for (int i = 0; i < FirstErrorDetailLineIndex; ++i)
        lines << "line " + QByteArray::number(i);
    lines[MeanLineIndex] = "30.5";
    lines[DeviationLineIndex] = "2.25";
    // A list shorter than eight is allowed, as value() gives 0 past its end. The solutions run
    // from 21 to 28, a different number in each row, so a row read for the wrong interval shows.
    for (int k = 1; k <= IntervalCount; ++k)
        lines[FirstIntervalRowLineIndex + k - 1] = intervalRow(k, 20 + k, errors.value(k - 1));
    return lines + details;
}

// The text ends with this call, so the tests rely on the returned record or error holding its own
// characters.
std::variant<ResultRecord, InterpretError> interpret(const QList<QByteArray> &lines, char separator = '.')
{
    const std::string text = resultText(lines);
    return interpretResult(ResultLines(text), separator);
}

} // namespace

// Qt Test runs each test slot once for every row of the slot with the same name and "_data", and a
// failed check leaves only the current row. The tests change single lines of the well-formed
// result from resultFile() and pass it through interpret(), so what differs in the outcome comes
// from the changed line.
class TestInterpretResult : public QObject {
    Q_OBJECT
private slots:
    void analysisText_data();
    void analysisText();
    void points();
    void errorLabels_data();
    void errorLabels();
    void countFields_data();
    void countFields();
    void titleAndFoot_data();
    void titleAndFoot();
    void errors_data();
    void errors();
};

// The lengths lie around the end of the fixed part. 22 lines is the shortest file that still has
// the row of interval 8, at index 21. The 23rd line adds nothing to the text, and from the 24th on
// each line is copied.
void TestInterpretResult::analysisText_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("tail");   // the lines after the fixed part

    QTest::newRow("22 lines") << 22 << QList<int>();
    QTest::newRow("23 lines") << 23 << QList<int>();
    QTest::newRow("24 lines") << 24 << QList<int>{23};
    QTest::newRow("27 lines") << 27 << QList<int>{23, 24, 25, 26};
}

void TestInterpretResult::analysisText()
{
    QFETCH(int, lineCount);
    QFETCH(QList<int>, tail);

    // The full file has 27 lines, 25 fixed ones and two details, so lineCount may not be above 27.
    const QList<QByteArray> lines = resultFile(QList<int>(8, 0), {"1. a", "2. b"}).first(lineCount);
    const auto result = interpret(lines);
    QVERIFY(std::holds_alternative<ResultRecord>(result));

    // Lines 2, 10, 11 and 22 appear nowhere; -1 stands for an empty line.
    QList<int> sources{0, -1, 1, -1, 3, 4, 5, 6, 7, -1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -1};
    sources += tail;
    // The expected text is put together from the input lines themselves, and each one is ended
    // with CR LF, the last one too.
    QByteArray expected;
    for (const int source : sources)
        expected += (source < 0 ? QByteArray() : lines[source]) + "\r\n";
    QCOMPARE(QByteArray::fromStdString(std::get<ResultRecord>(result).analysisText), expected);
}

void TestInterpretResult::points()
{
    const auto result = interpret(resultFile({1, 0, 0, 0, 0, 0, 0, 3}, {"1. a", "2. b", "3. c", "4. d"}));
    QVERIFY(std::holds_alternative<ResultRecord>(result));
    const ResultRecord &record = std::get<ResultRecord>(result);
    QCOMPARE(record.mean, 30.5);
    QCOMPARE(record.standardDeviation, 2.25);

    const struct {
        Series series;
        PointColour colour;
    } expectations[] = {{Series::Errors, NoPointColour}, {Series::Solved, Rgb{0, 128, 0}},
                        {Series::Mean, NoPointColour},  {Series::MeanPlus2Sd, NoPointColour},
                        {Series::MeanMinus2Sd, NoPointColour}};
    // The size is compared before the points are indexed, since a shorter series would be read
    // past its end.
    for (const auto &[series, colour] : expectations) {
        const std::vector<ChartPoint> &points = record.series[series];
        QCOMPARE(points.size(), 8u);
        for (int k = 1; k <= 8; ++k) {
            const ChartPoint &point = points[k - 1];
            QCOMPARE(point.x, double(k));
            QVERIFY(point.colour == colour);
            if (series != Series::Errors)
                QVERIFY(point.label.empty());
        }
    }
    // The solved points follow the 20 + k of resultFile(), while the mean and the two bands repeat
    // one value over all eight intervals and so draw level lines.
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(record.series[Series::Solved][k - 1].y, 20.0 + k);
        QCOMPARE(record.series[Series::Mean][k - 1].y, 30.5);
        QCOMPARE(record.series[Series::MeanPlus2Sd][k - 1].y, 35.0);
        QCOMPARE(record.series[Series::MeanMinus2Sd][k - 1].y, 26.0);
    }
    QCOMPARE(record.series[Series::Errors][0].y, 1.0);
    QCOMPARE(record.series[Series::Errors][1].y, 0.0);
    QCOMPARE(record.series[Series::Errors][7].y, 3.0);
}

// The counts are used up in order: each interval starts where the counts before it end, and its
// label joins the details it takes, each without its first three characters. With 2, 0, 1, 1
// interval 1 takes details 1 and 2 ("ab"), interval 2 none, interval 3 the third and interval 4
// the fourth.
void TestInterpretResult::errorLabels_data()
{
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<QList<QByteArray>>("details");
    QTest::addColumn<QList<QByteArray>>("labels");

    const QList<QByteArray> fourDetails{"1. a", "2. b", "3. c", "4. d"};
    // Only the labels up to the last filled one need to be given, as resize() adds empty ones up
    // to eight.
    auto labels = [](QList<QByteArray> first) {
        first.resize(8);
        return first;
    };

    QTest::newRow("counts 2, 0, 1") << QList<int>{2, 0, 1, 1, 0, 0, 0, 0} << fourDetails
                                    << labels({"ab", "", "c", "d"});
    QTest::newRow("all counts 0") << QList<int>(8, 0) << fourDetails << labels({});
    // Interval 1 asks for three details and gets the two that exist. Intervals 2 and 8 start
    // behind the last line and stay empty.
    QTest::newRow("more counts than lines") << QList<int>{3, 2, 0, 0, 0, 0, 0, 1} << QList<QByteArray>{"1. a", "2. b"}
                                            << labels({"ab"});
    // A detail of three characters or fewer has no text to give but still uses up one of the
    // count: the five lines give "x y", nothing, nothing, nothing and "z".
    QTest::newRow("short lines add nothing") << QList<int>{5, 0, 0, 0, 0, 0, 0, 0}
                                             << QList<QByteArray>{"1. x y", "", "2.", "abc", "5. z"}
                                             << labels({"x yz"});
    // After interval 1 the position is 2, and the count -1 takes it back to 1, so interval 3 reads
    // detail 2 a second time.
    QTest::newRow("negative count moves back") << QList<int>{2, -1, 1, 0, 0, 0, 0, 0} << fourDetails
                                               << labels({"ab", "", "b"});
    // Position -1 makes interval 2 start at line 24, the line before the details.
    QTest::newRow("negative count reaches line 24") << QList<int>{-1, 2, 0, 0, 0, 0, 0, 0} << fourDetails
                                                   << labels({"", "e 24a"});
    // The position falls to 25 - 30 = -5, so interval 2 asks for the lines at -5 and -4, which
    // must read as empty and not be looked up.
    QTest::newRow("index below 0 reads empty") << QList<int>{-30, 2, 0, 0, 0, 0, 0, 0} << fourDetails
                                              << labels({});
    // Seven columns hold at most 9999999: such counts join only the lines that exist.
    QTest::newRow("largest counts") << QList<int>{9999999, 9999999, 4, 0, 0, 0, 0, 0} << fourDetails
                                    << labels({"abcd"});
    QTest::newRow("lowest count") << QList<int>{-999999, 4, 0, 0, 0, 0, 0, 0} << fourDetails << labels({});
}

void TestInterpretResult::errorLabels()
{
    QFETCH(QList<int>, errors);
    QFETCH(QList<QByteArray>, details);
    QFETCH(QList<QByteArray>, labels);

    const auto result = interpret(resultFile(errors, details));
    QVERIFY(std::holds_alternative<ResultRecord>(result));
    const std::vector<ChartPoint> &bars = std::get<ResultRecord>(result).series[Series::Errors];
    QCOMPARE(bars.size(), 8u);
    // The bar keeps the count as written, even when it is negative or larger than the number of
    // details joined to its label.
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(bars[k].y, double(errors[k]));
        QCOMPARE(bytes(bars[k].label), labels[k]);
    }
}

// The fields are found by column, not by the blanks between them: columns 4 to 10 hold the
// solutions and 11 to 17 the errors. Columns 1 to 3 are not checked, so "abc" is accepted there. A
// number may also be hexadecimal, with $ or x before its digits: $1A is 26.
void TestInterpretResult::countFields_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<double>("solutions");
    QTest::addColumn<double>("errors");

    QTest::newRow("right-aligned") << QByteArray("  1     12      3") << 12.0 << 3.0;
    QTest::newRow("text after column 17") << QByteArray("  1     12      3  slow") << 12.0 << 3.0;
    QTest::newRow("line ends inside errors") << QByteArray("  1     12   3") << 12.0 << 3.0;
    QTest::newRow("no blanks between fields") << QByteArray("abc12345670000001") << 1234567.0 << 1.0;
    QTest::newRow("hexadecimal") << QByteArray("  1    $1A     x2") << 26.0 << 2.0;
    QTest::newRow("negative") << QByteArray("  1     -4     -1") << -4.0 << -1.0;
}

void TestInterpretResult::countFields()
{
    QFETCH(QByteArray, row);
    QFETCH(double, solutions);
    QFETCH(double, errors);

    QList<QByteArray> lines = resultFile();
    lines[FirstIntervalRowLineIndex] = row;
    const auto result = interpret(lines);
    QVERIFY(std::holds_alternative<ResultRecord>(result));
    const ResultRecord &record = std::get<ResultRecord>(result);
    QCOMPARE(record.series[Series::Solved][0].y, solutions);
    QCOMPARE(record.series[Series::Errors][0].y, errors);
}

// The title takes the line over unchanged between square brackets, and the brackets stay when the
// line is empty.
void TestInterpretResult::titleAndFoot_data()
{
    QTest::addColumn<QByteArray>("line7");
    QTest::addColumn<QString>("firstTitleLine");

    QTest::newRow("analysis line")
        << QByteArray("\xD3\xF1\xF2\xEE\xE9\xF7\xE8\xE2\xEE\xF1\xF2\xFC 0,95")
        << QString::fromUtf8("Число решений за 30-ти секундные интервалы [Устойчивость 0,95]");
    QTest::newRow("empty line 7") << QByteArray() << QString::fromUtf8("Число решений за 30-ти секундные интервалы []");
}

void TestInterpretResult::titleAndFoot()
{
    QFETCH(QByteArray, line7);
    QFETCH(QString, firstTitleLine);

    QList<QByteArray> lines = resultFile();
    lines[SubjectLineIndex] = "\xC8\xF1\xEF\xFB\xF2\xF3\xE5\xEC\xFB\xE9 K-17";   // "Испытуемый K-17"
    // Only the first title line depends on this one; the second is the same for both rows.
    lines[SolutionsTitleLineIndex] = line7;
    const auto result = interpret(lines);
    QVERIFY(std::holds_alternative<ResultRecord>(result));
    const ResultRecord &record = std::get<ResultRecord>(result);

    QCOMPARE(fromWindows1251(record.titleLines[0]), firstTitleLine);
    QCOMPARE(fromWindows1251(record.titleLines[1]),
             QString::fromUtf8("Гистограмма частоты ошибок по 30-ти секундным итервалам"));
    QCOMPARE(bytes(record.subjectLine), lines[SubjectLineIndex]);
    QCOMPARE(bytes(record.footLine), lines[SubjectLineIndex]);
    // The stem comes from the line at index 2, which keeps its placeholder text here, and not from
    // the subject line.
    QCOMPARE(bytes(record.exportStem), QByteArray("line 2"));
}

void TestInterpretResult::errors_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QByteArray>("found");
    QTest::addColumn<InterpretError::Expected>("expected");

    using Expected = InterpretError::Expected;
    // The other lines stay well-formed, so the changed line is the one that must be reported.
    auto with = [](std::initializer_list<std::pair<int, QByteArray>> changes) {
        QList<QByteArray> lines = resultFile();
        for (const auto &[index, text] : changes)
            lines[index] = text;
        return lines;
    };

    QTest::newRow("empty file") << QList<QByteArray>() << '.' << 9 << QByteArray() << Expected::Number;
    QTest::newRow("mean not a number") << with({{8, "about 30"}}) << '.' << 9 << QByteArray("about 30")
                                       << Expected::Number;
    QTest::newRow("mean with both marks under point") << with({{8, " 1,025.5 "}}) << '.' << 9 << QByteArray(" 1,025.5 ")
                                                      << Expected::Number;
    // The mean "25,5" is valid under the comma, so reading goes on to the deviation, which has
    // both marks and is refused.
    QTest::newRow("deviation with both marks under comma") << with({{8, "25,5"}, {9, "2.2,5"}}) << ',' << 10
                                                           << QByteArray("2.2,5") << Expected::Number;
    // Blanks before a number are accepted, as in every well-formed row, but blanks behind it
    // within its field are not.
    QTest::newRow("blank after solutions") << with({{14, "  1  12         0"}}) << '.' << 15
                                           << QByteArray("  12   ") << Expected::SolutionsInteger;
    QTest::newRow("row ends before solutions") << with({{14, "  1"}}) << '.' << 15 << QByteArray()
                                               << Expected::SolutionsInteger;
    QTest::newRow("errors of interval 3") << with({{16, "  3     12    1.5"}}) << '.' << 17
                                          << QByteArray("    1.5") << Expected::ErrorsInteger;
    QTest::newRow("row of interval 8 ends before errors") << with({{21, "  8     12"}}) << '.' << 22
                                                          << QByteArray() << Expected::ErrorsInteger;
}

void TestInterpretResult::errors()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(char, separator);
    QFETCH(int, lineNumber);
    QFETCH(QByteArray, found);
    QFETCH(InterpretError::Expected, expected);

    const auto result = interpret(lines, separator);
    QVERIFY(std::holds_alternative<InterpretError>(result));
    // std::get throws when the variant holds the other type, so the kind of result is checked
    // first.
    const InterpretError &error = std::get<InterpretError>(result);
    QCOMPARE(error.lineNumber, lineNumber);
    QCOMPARE(bytes(error.found), found);
    QVERIFY(error.expected == expected);
}

// The tests need no display, so they run under a QCoreApplication. The moc output is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestInterpretResult)
#include "tst_result_interpret.moc"
