// resultdump, the text that the Windows build is compared by: what it prints of a sample, of a
// file it cannot show and of a wrong command line, and its exit status.
#include "ByteText.h"
#include "ResultFiles.h"
#include "ScrambleKey.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Runs resultdump as a separate process and checks its output and exit status as a script would
// see them. The helper gathers both streams and the status into a Run, which the tests compare
// with expected lines or whole texts. Status 0 stands for every file shown, 1 for a file that
// could not be shown and 2 for a refused command line. The status starts at -1, which no test
// expects, so a program that fails to start, crashes or hangs fails its test.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The process works inside `folder`, so tests pass bare file names and the dump's "file" line does
// not contain a path that changes from machine to machine.
Run resultdump(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TALLYSCOPE_RESULTDUMP), arguments);
    // waitForFinished() is false when the program did not start or is still running after its
    // default 30 seconds. After a crash the exit code means nothing, so that case returns the
    // default Run as well.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Whether `wanted` stand in `lines` in this order, each as a whole line.
bool containsInOrder(const QByteArrayList &lines, const QByteArrayList &wanted)
{
    qsizetype at = 0;
    for (const QByteArray &line : wanted) {
        at = lines.indexOf(line, at);
        if (at < 0)
            return false;
        // Steps past the match so that one line cannot serve twice: for "a", "b", "a" and a wanted
        // "a", "a", the first is found at 0 and the second at 2. Other lines may stand between the
        // matches.
        ++at;
    }
    return true;
}

} // namespace

class TestResultDump : public QObject {
    Q_OBJECT
private slots:
    void sample_data();
    void sample();
    void notShown_data();
    void notShown();
    void severalFiles();
    void wrongCommandLine_data();
    void wrongCommandLine();
};

void TestResultDump::sample_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArrayList>("lines");   // lines of the dump, in this order

    // The order ties a point to its series, since its line has to come after the series' name. The
    // last two values lie 2.98 above and below the mean: 39.75 + 2.98 = 42.73 and 39.75 - 2.98 =
    // 36.77.
    QTest::newRow("typical") << "typical.krp" << QStringList()
                             << QByteArrayList{"file typical.krp", "lines 30", "analysis 28",
                                               R"(  "  8     39      2")", "Series5secNpl",
                                               R"(  8 2 " 3+9=11 (12); 8+8=15 (16);" none)", "Series5sec",
                                               R"(  1 38 "" #008000)", "Series5secAv", R"(  1 39.75 "" none)",
                                               "Series5sec2Dp", R"(  8 42.73 "" none)", "Series5sec2Dm",
                                               R"(  8 36.77 "" none)", R"(stem "P0412_2026-12-01")"};
    // The separator affects reading only: the dump still prints 45.25 with a point.
    QTest::newRow("comma under a comma") << "comma.krp" << QStringList{"--separator=,"}
                                         << QByteArrayList{"file comma.krp", R"(  1 45.25 "" none)",
                                                           R"(stem "P0701_2026-12-15")"};
    // The name as given, in UTF-8; the subject in Windows-1251 bytes, escaped.
    QTest::newRow("Cyrillic name with a space")
        << QString::fromUtf8("Результат 1.krp") << QStringList()
        << QByteArrayList{"file \xD0\xA0\xD0\xB5\xD0\xB7\xD1\x83\xD0\xBB\xD1\x8C\xD1\x82\xD0\xB0\xD1\x82 1.krp",
                          R"(  4 2 " 8+5=14 (13); 6+9=14 (15);" none)",
                          R"(foot "\xC8\xF1\xEF\xFB\xF2\xF3\xE5\xEC\xFB\xE9: \xEA\xEE\xE4 \xCF-0815, )"
                          R"(\xE6\xE5\xED\xF9\xE8\xED\xE0, 41 \xE3\xEE\xE4")"};
}

void TestResultDump::sample()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArrayList, lines);

    const Run run = resultdump(options << file, QStringLiteral(TALLYSCOPE_DATA));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(containsInOrder(run.out.split('\n'), lines), run.out.constData());
    // The dump ends with the quoted stem and a single line feed, so a missing last line end or
    // text after it fails here.
    QVERIFY(run.out.endsWith("\"\n"));
    // A carriage return from a platform's line-end translation would make equal results differ
    // when dumps are compared.
    QVERIFY(!run.out.contains('\r'));
}

void TestResultDump::notShown_data()
{
    QTest::addColumn<QByteArray>("plain");       // the file's text before scrambling; null for no file
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");    // the dump after its file line

    // The error is given by its number, as message texts differ between systems.
    QTest::newRow("missing file") << QByteArray() << QStringList()
                                  << "cannot open: error " + QByteArray::number(ENOENT) + "\n";
    QTest::newRow("empty file") << QByteArray("") << QStringList()
                                << QByteArray("lines 0\nerror line 9: expected a number, found \"\"\n");
    QTest::newRow("both marks under a point") << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n2,5.5\r\n") << QStringList()
                                              << QByteArray("lines 9\nerror line 9: expected a number, found \"2,5.5\"\n");
    // A comma under a point reads as it does under a comma; the deviation is missing.
    QTest::newRow("comma under a point") << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n25,5\r\n") << QStringList()
                                         << QByteArray("lines 9\nerror line 10: expected a number, found \"\"\n");
    QTest::newRow("quote, backslash, control and letter escaped")
        << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\n\"\\\x01\xCF\r\n") << QStringList{"--separator=,"}
        << QByteArray(R"(lines 10
error line 10: expected a number, found "\"\\\x01\xCF"
)");
    QByteArray badSolutions;
    for (int i = 0; i < 8; ++i)
        badSolutions += "\r\n";
    // Columns are counted from 1: the 3 stands in column 7 and the 8 in column 9, so characters 4
    // to 10 are "   3 8 ".
    badSolutions += "1\r\n1\r\n\r\n\r\n\r\n\r\n  1   3 8      0\r\n";
    QTest::newRow("solutions count with a blank inside") << badSolutions << QStringList()
                                                         << QByteArray("lines 15\nerror line 15: expected an integer "
                                                                       "solutions count in characters 4 to 10, found \"   3 8 \"\n");
    badSolutions.replace("  1   3 8      0", "  1     38  1 2");
    QTest::newRow("errors count with a blank inside") << badSolutions << QStringList()
                                                      << QByteArray("lines 15\nerror line 15: expected an integer "
                                                                    "errors count in characters 11 to 17, found \"  1 2\"\n");
}

void TestResultDump::notShown()
{
    QFETCH(QByteArray, plain);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);

    // A new folder for each row, so a file from an earlier row cannot stand in for the missing
    // one.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!plain.isNull())
        writeBytes(dir.filePath("result.krp"), bytes(scramble(view(plain))));
    const Run run = resultdump(options << "result.krp", dir.path());
    QCOMPARE(run.exitCode, 1);
    // The whole output is compared, so nothing may be printed after the error, and the file line
    // comes first even when the file does not exist.
    QCOMPARE(run.out, "file result.krp\n" + expected);
}

void TestResultDump::severalFiles()
{
    const Run both = resultdump({"typical.krp", "missing.krp"}, QStringLiteral(TALLYSCOPE_DATA));
    // The same file dumped alone gives the expected first block, so a failure in the second file
    // must not change it.
    const Run first = resultdump({"typical.krp"}, QStringLiteral(TALLYSCOPE_DATA));
    // One file that cannot be shown makes the whole run fail; the blocks stand apart by one empty line.
    QCOMPARE(both.exitCode, 1);
    QVERIFY(both.out.startsWith(first.out + "\nfile missing.krp\ncannot open: "));
}

void TestResultDump::wrongCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no file") << QStringList();
    QTest::newRow("only a separator") << QStringList{"--separator=,"};
    // The file named here and in the next row exists, so the refusal can only come from the
    // option.
    QTest::newRow("separator of two characters") << QStringList{"--separator=,,", "typical.krp"};
    QTest::newRow("unknown option") << QStringList{"-v", "typical.krp"};
}

void TestResultDump::wrongCommandLine()
{
    QFETCH(QStringList, arguments);

    const Run run = resultdump(arguments, QStringLiteral(TALLYSCOPE_DATA));
    QCOMPARE(run.exitCode, 2);
    // The usage text goes to the error stream, so a script that collects dumps gets nothing from a
    // refused command line.
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.startsWith("usage: resultdump"));
}

QTEST_GUILESS_MAIN(TestResultDump)
#include "tst_result_dump.moc"
