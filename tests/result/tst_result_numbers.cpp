// The number rules of a result file: the integer rules of the interval counts and the
// floating-point rules of the mean and the standard deviation, as tables of accepted texts with
// their values and of refused texts.
#include "ByteText.h"
#include "Numbers.h"

#include <QTest>

#include <limits>

// parseInteger takes no separator, parseFloat accepts exactly the one it is given, and
// parseStatistic also accepts the other mark. A parser returns an empty optional for a refused
// text, so a refusal cannot be mistaken for the value 0.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void integerAccepted_data();
    void integerAccepted();
    void integerRefused_data();
    void integerRefused();
    void floatAccepted_data();
    void floatAccepted();
    void floatRefused_data();
    void floatRefused();
    void statistic_data();
    void statistic();
};

void TestNumbers::integerAccepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("value");

    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("42") << QByteArray("42") << 42;
    // Leading blanks are accepted because a count is right-aligned in its seven columns.
    QTest::newRow("     42") << QByteArray("     42") << 42;
    QTest::newRow("+7") << QByteArray("+7") << 7;
    QTest::newRow("-7") << QByteArray("-7") << -7;
    QTest::newRow("-0") << QByteArray("-0") << 0;
    QTest::newRow("007") << QByteArray("007") << 7;
    QTest::newRow("2147483647") << QByteArray("2147483647") << 2147483647;
    // Written through numeric_limits because 2147483648 does not fit an int: the literal with a
    // minus sign would have a wider type than the qint32 column.
    QTest::newRow("-2147483648") << QByteArray("-2147483648") << std::numeric_limits<qint32>::min();
    // The prefixes $, x, X, 0x and 0X mark hexadecimal, with digits in either case: $1A is 1 * 16
    // + 10, or 26.
    QTest::newRow("$1A") << QByteArray("$1A") << 26;
    QTest::newRow("   $1a") << QByteArray("   $1a") << 26;
    QTest::newRow("x1A") << QByteArray("x1A") << 26;
    QTest::newRow("X1a") << QByteArray("X1a") << 26;
    QTest::newRow("0x1A") << QByteArray("0x1A") << 26;
    QTest::newRow("0XfF") << QByteArray("0XfF") << 255;
    QTest::newRow("$7FFFFFFF") << QByteArray("$7FFFFFFF") << 2147483647;
    // Hexadecimal digits fill the 32 bits of the value, and the top bit becomes the sign:
    // $FFFFFFFF is -1 and $80000000 is the lowest qint32. The decimal text 2147483648, the same
    // bits, is refused below.
    QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("$80000000") << QByteArray("$80000000") << std::numeric_limits<qint32>::min();
    // Nine digits are fine while the value fits 32 bits; leading zeros do not count towards the
    // limit.
    QTest::newRow("$000000001") << QByteArray("$000000001") << 1;
}

void TestNumbers::integerAccepted()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, value);
    const auto parsed = parseInteger(view(text));
    // Checked before the dereference below, since reading an empty optional is undefined.
    QVERIFY(parsed);
    QCOMPARE(*parsed, value);
}

void TestNumbers::integerRefused_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks only") << QByteArray("       ");
    // Blanks are allowed in front and nowhere else, and a tab is not a blank. A count that is not
    // aligned to the right edge of its field is therefore refused, as the "blank after solutions"
    // case of the interpreter expects.
    QTest::newRow("blank after digits") << QByteArray("  42 ");
    QTest::newRow("tab before") << QByteArray("\t42");
    QTest::newRow("blank inside") << QByteArray("4 2");
    QTest::newRow("sign only") << QByteArray("-");
    QTest::newRow("blank after sign") << QByteArray("+ 5");
    QTest::newRow("two signs") << QByteArray("--5");
    QTest::newRow("prefix only $") << QByteArray("$");
    QTest::newRow("prefix only 0x") << QByteArray("0x");
    QTest::newRow("prefix only X") << QByteArray("X");
    // A sign goes with decimal digits alone; a negative hexadecimal value is written through its
    // top bit.
    QTest::newRow("sign before hexadecimal") << QByteArray("-$1A");
    QTest::newRow("sign before 0x") << QByteArray("+0x1");
    QTest::newRow("hexadecimal without prefix") << QByteArray("1A");
    QTest::newRow("not a hexadecimal digit") << QByteArray("$1G");
    QTest::newRow("h suffix") << QByteArray("1Ah");
    QTest::newRow("2147483648") << QByteArray("2147483648");
    QTest::newRow("-2147483649") << QByteArray("-2147483649");
    // Far beyond 64 bits as well, so the range has to be checked while the digits are added up,
    // not on a finished sum that may have wrapped.
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999");
    // This is 2 to the power 32, one more than the largest 32-bit pattern $FFFFFFFF.
    QTest::newRow("$100000000") << QByteArray("$100000000");
    QTest::newRow("decimal point") << QByteArray("1.0");
    QTest::newRow("exponent") << QByteArray("1e3");
}

void TestNumbers::integerRefused()
{
    QFETCH(QByteArray, text);
    QVERIFY(!parseInteger(view(text)));
}

void TestNumbers::floatAccepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("value");

    QTest::newRow("25.5") << QByteArray("25.5") << '.' << 25.5;
    QTest::newRow("25,5 under comma") << QByteArray("25,5") << ',' << 25.5;
    // Unlike an integer, a floating-point text may have blanks on both sides.
    QTest::newRow("blanks around") << QByteArray("   25.5  ") << '.' << 25.5;
    QTest::newRow("integer") << QByteArray("31") << '.' << 31.0;
    QTest::newRow("+3") << QByteArray("+3") << '.' << 3.0;
    QTest::newRow("-3.25") << QByteArray("-3.25") << '.' << -3.25;
    QTest::newRow("007.50") << QByteArray("007.50") << '.' << 7.5;
    QTest::newRow("1e3") << QByteArray("1e3") << '.' << 1000.0;
    QTest::newRow("1E+3") << QByteArray("1E+3") << '.' << 1000.0;
    QTest::newRow("2,5e-1 under comma") << QByteArray("2,5e-1") << ',' << 0.25;
    QTest::newRow("5") << QByteArray("5") << '.' << 5.0;
    QTest::newRow("5.0") << QByteArray("5.0") << '.' << 5.0;
    // Digits on one side of the separator are enough, with or without an exponent: "5.e3" is 5000
    // and ".5e1" is 5. With digits on neither side, as in "." or ".e3", the text is refused below.
    QTest::newRow("5. without fraction digits") << QByteArray("5.") << '.' << 5.0;
    QTest::newRow(".5 without integer digits") << QByteArray(".5") << '.' << 0.5;
    QTest::newRow("-.5") << QByteArray("-.5") << '.' << -0.5;
    QTest::newRow("+.5") << QByteArray("+.5") << '.' << 0.5;
    QTest::newRow("5.e3") << QByteArray("5.e3") << '.' << 5000.0;
    QTest::newRow(".5e1") << QByteArray(".5e1") << '.' << 5.0;
    QTest::newRow("5, under comma") << QByteArray("5,") << ',' << 5.0;
    QTest::newRow(",5 under comma") << QByteArray(",5") << ',' << 0.5;
    QTest::newRow("blanks around 5.") << QByteArray("  5.  ") << '.' << 5.0;
    // A value too close to zero is accepted as 0, while one too large is refused. 1e-400 lies
    // below the smallest subnormal double, about 4.9e-324.
    QTest::newRow("too small for a double rounds to zero") << QByteArray("1e-400") << '.' << 0.0;
    QTest::newRow("too small, negative, rounds to zero") << QByteArray("-1e-400") << '.' << -0.0;
    // Digits and exponent must be weighed together: 0.0001e-321 and 100000e-330 are both 1e-325,
    // which is less than half the smallest subnormal and rounds to 0.
    QTest::newRow("too small with zeros before its digit") << QByteArray("0.0001e-321") << '.' << 0.0;
    QTest::newRow("too small with many integer digits") << QByteArray("100000e-330") << '.' << 0.0;
    QTest::newRow("too small by an exponent of 20 digits") << QByteArray("1e-99999999999999999999") << '.' << 0.0;
    QTest::newRow("too small for any wider type rounds to zero") << QByteArray("1e-5000") << '.' << 0.0;
    QTest::newRow("negative, too small") << QByteArray("-1e-5000") << '.' << 0.0;
    QTest::newRow("exponent of 30 digits, negative") << QByteArray("1e-999999999999999999999999999999") << '.' << 0.0;
    QTest::newRow("many digits, too small") << QByteArray("123456789e-5000") << '.' << 0.0;
    // The digits are all zero, so the value is 0 whatever the exponent says, and the huge exponent
    // is no overflow.
    QTest::newRow("zero with a huge exponent") << QByteArray("0e999999999999999999") << '.' << 0.0;
    QTest::newRow("zero fraction with a huge exponent") << QByteArray("0.000e5000") << '.' << 0.0;
    QTest::newRow("smallest subnormal") << QByteArray("5e-324") << '.' << 5e-324;
    // 1000e-326 is 1e-323, two steps of the smallest subnormal, and must not be flushed to 0.
    QTest::newRow("subnormal with many integer digits") << QByteArray("1000e-326") << '.' << 1e-323;
    QTest::newRow("long fraction") << QByteArray("3.14159265358979") << '.' << 3.14159265358979;
}

void TestNumbers::floatAccepted()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QFETCH(double, value);
    const auto parsed = parseFloat(view(text), separator);
    QVERIFY(parsed);
    // QCOMPARE on doubles allows a small relative difference and takes -0.0 and 0.0 as equal, so
    // the sign of a value rounded to zero is not checked. Against an expected 0 or a subnormal it
    // leaves no room for another value.
    QCOMPARE(*parsed, value);
}

void TestNumbers::floatRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");

    QTest::newRow("empty") << QByteArray() << '.';
    QTest::newRow("blanks only") << QByteArray("   ") << '.';
    // There is no fallback to the other mark at this level; parseStatistic adds it.
    QTest::newRow("comma under point") << QByteArray("25,5") << '.';
    QTest::newRow("point under comma") << QByteArray("25.5") << ',';
    QTest::newRow("thousands separator") << QByteArray("1,000.5") << '.';
    QTest::newRow("blank thousands separator") << QByteArray("1 000") << '.';
    QTest::newRow("separator only") << QByteArray(".") << '.';
    QTest::newRow("sign and separator") << QByteArray("-.") << '.';
    QTest::newRow("separator and exponent") << QByteArray(".e3") << '.';
    QTest::newRow("exponent without mantissa") << QByteArray("e3") << '.';
    QTest::newRow("blank after separator") << QByteArray("5. 5") << '.';
    QTest::newRow("5. under comma") << QByteArray("5.") << ',';
    QTest::newRow("two separators") << QByteArray("1.5.5") << '.';
    QTest::newRow("sign only") << QByteArray("-") << '.';
    QTest::newRow("two signs") << QByteArray("+-1") << '.';
    QTest::newRow("blank after sign") << QByteArray("- 1") << '.';
    QTest::newRow("exponent without digits") << QByteArray("1e") << '.';
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << '.';
    QTest::newRow("fraction in exponent") << QByteArray("1e3.5") << '.';
    QTest::newRow("tab before") << QByteArray("\t1") << '.';
    QTest::newRow("tab after") << QByteArray("1\t") << '.';
    // The C notation for hexadecimal floats and the words inf and nan are refused, although strtod
    // would take them.
    QTest::newRow("hexadecimal float") << QByteArray("0x1p3") << '.';
    QTest::newRow("hexadecimal integer") << QByteArray("$1A") << '.';
    QTest::newRow("inf") << QByteArray("inf") << '.';
    QTest::newRow("nan") << QByteArray("nan") << '.';
    QTest::newRow("trailing letter") << QByteArray("25.5a") << '.';
    QTest::newRow("beyond a double") << QByteArray("1e400") << '.';
    QTest::newRow("beyond a double, negative") << QByteArray("-2e308") << '.';
    // Neither part decides alone: a 1 with 400 zeros is 1e400, and e-10 brings it down to 1e390,
    // still above the largest double of about 1.8e308.
    QTest::newRow("beyond a double by its digits, with a negative exponent")
        << QByteArray("1" + QByteArray(400, '0') + "e-10") << '.';
    QTest::newRow("beyond a double by its digits, after zeros") << QByteArray("000" + QByteArray(320, '9')) << '.';
    // The exponent itself does not fit a 64-bit integer, so reading it must not wrap round to a
    // small or negative number.
    QTest::newRow("beyond a double by an exponent of 20 digits") << QByteArray("0.001e99999999999999999999") << '.';
    QTest::newRow("beyond any wider type") << QByteArray("1e5000") << '.';
    // The four places after the separator take 1e400 down to 1e396, which is still too large.
    QTest::newRow("fraction beyond a double") << QByteArray("0.0001e400") << '.';
    QTest::newRow("exponent of 30 digits") << QByteArray("1e999999999999999999999999999999") << '.';
    QTest::newRow("small digits, huge exponent") << QByteArray(".000001e5000") << '.';
}

void TestNumbers::floatRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QVERIFY(!parseFloat(view(text), separator));
}

// A mean or a deviation under either user's separator: the user's mark first, the other of "."
// and "," second; both marks at once, or any other, never.
void TestNumbers::statistic_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    struct Row {
        const char *name;
        QByteArray text;
        bool accepted;
        double value;
    };
    // The expected outcome holds under both separators, so a row names none. For the refused rows
    // the value 0 just fills the column.
    const Row rows[] = {
        {"point", "25.5", true, 25.5},
        {"comma", "25,5", true, 25.5},
        {"point, blanks around", "  39.75 ", true, 39.75},
        {"comma, blanks around", "  39,75 ", true, 39.75},
        {"no mark", "40", true, 40.0},
        {"point, exponent", "-1.5e2", true, -150.0},
        {"comma, exponent", "-1,5e2", true, -150.0},
        {"point, fraction only", ".5", true, 0.5},
        {"comma, fraction only", ",5", true, 0.5},
        {"comma, nothing after it", "5,", true, 5.0},
        {"both marks, point first", "1.000,5", false, 0},
        {"both marks, comma first", "1,000.5", false, 0},
        {"two commas", "1,5,5", false, 0},
        {"semicolon", "25;5", false, 0},
        {"mark only", ",", false, 0},
        {"word", "about 30", false, 0},
        {"empty", "", false, 0},
    };
    // The 17 rows run once per separator, 34 tests in total, and the separator in the row name
    // keeps the two runs apart. "1.000,5" is refused in both: the point stops it under a comma,
    // and the comma stops it under a point.
    for (const char separator : {'.', ','}) {
        for (const Row &row : rows)
            QTest::addRow("%s under \"%c\"", row.name, separator) << row.text << separator << row.accepted << row.value;
    }
}

void TestNumbers::statistic()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QFETCH(bool, accepted);
    const auto parsed = parseStatistic(view(text), separator);
    QCOMPARE(bool(parsed), accepted);
    // QTEST fetches the "value" column itself and compares against it. It must be skipped for
    // refused texts, where the optional is empty.
    if (accepted)
        QTEST(*parsed, "value");
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_result_numbers.moc"
