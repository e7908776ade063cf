// The comparison's figures and the companion's --compare: the table's figures are the summary's
// for the same files, and the companion writes the comparison report of two to seven files,
// refuses fewer or more, names a file it cannot show and compares the others, keeps a report
// that exists and never writes over an input.
#include "ExportTool.h"
#include "ResultFiles.h"
#include "SampleData.h"

#include "CompareReport.h"
#include "SummaryCsv.h"
#include "ResultShape.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The figures a comparison shows of the summary's columns, by their place in a summary line.
enum SummaryColumn { Stem = 3, Mean = 4, Deviation = 5, TotalSolved = 22, TotalErrors = 23, Least = 24, Most = 25, Slope = 27 };

// A total without the change from the first result after it.
QString totalOf(const QString &cell)
{
    // The change follows a space, so "312 (+12)" gives "312"; a cell without a space, such as the
    // first result's "300", comes back whole.
    return cell.section(u' ', 0, 0);
}

// Has pdftotext write to standard output ("-") and keep the columns side by side (-layout). If the
// program cannot start the text is empty, so both callers look for it first and skip when it is
// absent.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The first two tests call compareTableRows directly; the others run the companion and judge its
// exit code, its output and the files it leaves. Qt Test calls each _data slot before the test of
// the same name, which then runs once per row.
class TestBatchCompare : public QObject {
    Q_OBJECT
private slots:
    void tableFiguresAreTheSummarys_data();
    void tableFiguresAreTheSummarys();
    void changesFromTheFirst();
    void toolWritesTheReport_data();
    void toolWritesTheReport();
    void toolPutsTheFieldsOnEveryPage();
    void toolRefusesCounts_data();
    void toolRefusesCounts();
    void toolComparesTheOthersOfAFailure();
    void toolKeepsAnExistingReportAndInputs();

private:
    // One folder for all the tests and their rows, deleted with the object. What one test writes
    // is still there for the next, so each test uses file names of its own.
    QTemporaryDir dir_;
};

void TestBatchCompare::tableFiguresAreTheSummarys_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::newRow("point") << QChar(u'.');
    QTest::newRow("comma") << QChar(u',');
}

void TestBatchCompare::tableFiguresAreTheSummarys()
{
    QFETCH(QChar, decimal);
    std::vector<ComparedResult> results;
    QStringList summary;
    for (const QString &sample : {QStringLiteral("typical"), QStringLiteral("falling"), QStringLiteral("many-errors"),
                                  QStringLiteral("Результат 1")}) {
        const auto read = readResult(sampleDataPath(sample), '.');
        QVERIFY(std::holds_alternative<ReadResult>(read));
        const ReadResult &result = std::get<ReadResult>(read);
        results.push_back(comparedResultOf(result, sample));
        // The same decimal mark goes to this line and to the table, so the cells can be compared
        // as text. The ';' between fields keeps a decimal comma from splitting a number.
        summary += QString::fromUtf8(summaryLine(SummaryRow{sample, result.figures, {}, {}}, u';', decimal));
    }
    const std::vector<QStringList> rows = compareTableRows(results, decimal);
    QCOMPARE(rows.size(), results.size());
    // Results and summary lines were filled in the same loop, so this comparison by index also
    // requires compareTableRows to keep the order it is given.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList fields = summary[qsizetype(i)].trimmed().split(u';');
        const QStringList &row = rows[i];
        // SummaryColumn counts columns from one and the split list from zero: Mean = 4 is
        // fields[3].
        QCOMPARE(row[0], fields[Stem - 1]);
        QCOMPARE(totalOf(row[1]), fields[TotalSolved - 1]);
        QCOMPARE(totalOf(row[2]), fields[TotalErrors - 1]);
        QCOMPARE(row[3], fields[Mean - 1]);
        QCOMPARE(row[4], fields[Deviation - 1]);
        QCOMPARE(row[5], fields[Least - 1]);
        QCOMPARE(row[6], fields[Most - 1]);
        QCOMPARE(row[7], fields[Slope - 1]);
    }
}

void TestBatchCompare::changesFromTheFirst()
{
    // The whole total goes into the first of the eight values and the rest are zero, so each sum
    // is exactly the number passed in.
    const auto withTotals = [](long long solved, long long errors) {
        ComparedResult result;
        result.figures.solutions = {solved, 0, 0, 0, 0, 0, 0, 0};
        result.figures.errors = {errors, 0, 0, 0, 0, 0, 0, 0};
        return result;
    };
    const std::vector<QStringList> rows
        = compareTableRows({withTotals(300, 5), withTotals(312, 5), withTotals(290, 9)}, u'.');
    QCOMPARE(rows[0][1], QStringLiteral("300"));
    QCOMPARE(rows[0][2], QStringLiteral("5"));
    QCOMPARE(rows[1][1], QStringLiteral("312 (+12)"));
    // An unchanged total still gets a change, written as ±0, so that only the first row goes
    // without brackets.
    QCOMPARE(rows[1][2], QStringLiteral("5 (\u00B10)"));
    // The change is counted from the first result, not from the row before: 290 - 300 is -10,
    // where 290 - 312 would be -22. The sign is the true minus U+2212, not a hyphen.
    QCOMPARE(rows[2][1], QStringLiteral("290 (\u221210)"));
    QCOMPARE(rows[2][2], QStringLiteral("9 (+4)"));
}

void TestBatchCompare::toolWritesTheReport_data()
{
    // The page writes its numbers as the results do, whatever the locale, unless --decimal says otherwise.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("decimalOption");
    QTest::addColumn<QString>("mark");
    // The comma is expected here although this locale's own mark is a point, and the last row
    // expects a point under a locale that writes a comma. These two rows show that the locale does
    // not decide; the middle one alone could not.
    QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8") << QStringList{} << QStringLiteral(",");
    QTest::newRow("ru_RU.UTF-8") << QStringLiteral("ru_RU.UTF-8") << QStringList{} << QStringLiteral(",");
    QTest::newRow("--decimal . under ru_RU.UTF-8") << QStringLiteral("ru_RU.UTF-8") << QStringList{QStringLiteral("--decimal"), QStringLiteral(".")}
                                                   << QStringLiteral(".");
}

void TestBatchCompare::toolWritesTheReport()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, decimalOption);
    QFETCH(QString, mark);
    const QString out = dir_.filePath(QStringLiteral("written/compare.pdf"));
    // The row before left its report here, and without --overwrite the companion would keep it and
    // exit with 1. On the first row there is nothing to remove.
    QFile::remove(out);
    // The falling sample is given first but expected last in the report's list of files, so the
    // order cannot come from the command line. SOURCE_DATE_EPOCH fixes the date of the report,
    // which would otherwise change with the day of the run.
    const ToolRun run = runExportTool(decimalOption + QStringList{QStringLiteral("--compare"), out, sampleDataPath(QStringLiteral("falling")),
                                       sampleDataPath(QStringLiteral("typical")), sampleDataPath(QStringLiteral("many-errors"))},
                                      {QStringLiteral("LC_ALL=") + locale, QStringLiteral("SOURCE_DATE_EPOCH=1798675200")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(contentOf(out).startsWith("%PDF"));
    // Only the report: no outputs per file, no summary.
    QCOMPARE(QDir(dir_.filePath(QStringLiteral("written"))).entryList(QDir::Files), QStringList{QStringLiteral("compare.pdf")});
    // The checks above need no outside program and have already counted; only those on the page's
    // text are skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/install-deps.sh installs it)");
    const QString text = pdfText(out);
    for (const QString &expected :
         {QStringLiteral("Сравнение результатов по методике"), QStringLiteral("Испытуемый: код П-0633"),
          QStringLiteral("Отчет составлен 31.12.2026"), QStringLiteral("Методика \"Счет по Крепелину\""),
          QStringLiteral("Страница 1 из 1"), QStringLiteral("Изменения в скобках считаются от первого по дате обследования результата: P0412_2026-12-01"),
          QStringLiteral("Файлы: typical.krp, many-errors.krp, falling.krp")})
        QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
    // Each '#' becomes the row's decimal mark, escaped because a bare point would match any
    // character. " +" takes however many spaces the layout puts between columns; the hyphen after
    // the last one belongs to the slope.
    QVERIFY2(QRegularExpression(QStringLiteral("P0412_2026-12-01 +318 +5 +39#75 +1#49 +38 +42 +-0#095").replace(u'#', QRegularExpression::escape(mark)))
                 .match(text)
                 .hasMatch(),
             qPrintable(text));
    // Changes from the first row, worked out: 96 - 318 = -222 solved and 10 - 5 = +5 errors.
    QVERIFY2(QRegularExpression(QStringLiteral("P0633_2026-12-08 +96 \\(\u2212222\\) +10 \\(\\+5\\)")).match(text).hasMatch(),
             qPrintable(text));
}

void TestBatchCompare::toolPutsTheFieldsOnEveryPage()
{
    // A conclusion long enough to take the table to a second page.
    QStringList conclusion;
    // The lines are numbered so that finding the seventieth below shows that the conclusion was
    // not cut short.
    for (int i = 1; i <= 70; ++i)
        conclusion += QStringLiteral("строка заключения %1").arg(i);
    const QString conclusionFile = writeBytes(dir_.filePath(QStringLiteral("заключение.txt")), conclusion.join(u'\n').toUtf8());
    const QString out = dir_.filePath(QStringLiteral("long/compare.pdf"));
    const ToolRun run = runExportTool({QStringLiteral("--compare"), out, QStringLiteral("--organisation"), QStringLiteral("ПНД № 3"),
                                       QStringLiteral("--psychologist"), QStringLiteral("Иванова А. П."),
                                       QStringLiteral("--conclusion-file"), conclusionFile,
                                       sampleDataPath(QStringLiteral("typical")), sampleDataPath(QStringLiteral("falling"))},
                                      {QStringLiteral("SOURCE_DATE_EPOCH=1798675200")});
    QCOMPARE(run.exitCode, 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/install-deps.sh installs it)");
    const QString text = pdfText(out);
    QVERIFY2(text.contains(QStringLiteral("Организация: ПНД № 3")) && text.contains(QStringLiteral("Психолог: Иванова А. П.")),
             qPrintable(text));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page; skipping it makes the size of the list the number of pages.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // With a single page the loop below would pass without showing anything about the pages that
    // follow the first.
    QVERIFY2(pages.size() >= 2, qPrintable(text));
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QVERIFY2(pages[page].trimmed().startsWith(QStringLiteral("Сравнение результатов по методике")), qPrintable(pages[page]));
        QVERIFY(pages[page].contains(QStringLiteral("Отчет составлен 31.12.2026")));
        // The index starts at zero and the printed number at one; the total must be the number of
        // pages really found in the text.
        QVERIFY2(pages[page].contains(QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages.size())), qPrintable(pages[page]));
    }
    QVERIFY(text.contains(QStringLiteral("строка заключения 70")));
    QVERIFY(text.contains(QStringLiteral("Файлы: typical.krp, falling.krp")));
}

void TestBatchCompare::toolRefusesCounts_data()
{
    QTest::addColumn<int>("files");
    // One and eight lie just outside the accepted two to seven, so a limit that is off by one
    // fails here.
    QTest::newRow("one") << 1;
    QTest::newRow("eight") << 8;
}

void TestBatchCompare::toolRefusesCounts()
{
    QFETCH(int, files);
    const QString out = dir_.filePath(QStringLiteral("refused-%1.pdf").arg(files));
    QStringList arguments{QStringLiteral("--compare"), out};
    // The same file is given again and again; the message must still name the full number, so
    // repeats count as separate files.
    for (int i = 0; i < files; ++i)
        arguments += sampleDataPath(QStringLiteral("typical"));
    const ToolRun run = runExportTool(arguments);
    // A wrong count is refused with 2 as a mistake in the command, unlike the 1 that the tests
    // below expect when a file or the report's path is the trouble.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.output.contains(QStringLiteral("--compare сравнивает от 2 до 7 файлов, а указано %1").arg(files).toUtf8()),
             run.output.constData());
    QVERIFY(!QFileInfo::exists(out));
}

void TestBatchCompare::toolComparesTheOthersOfAFailure()
{
    // A word in place of the mean makes the file unreadable as a result, while its other lines
    // stay those of the sample.
    const QString broken = writeResultFile(dir_, QStringLiteral("broken.krp"),
                                           withLine(sampleLines(QStringLiteral("typical")), MeanLineIndex, QStringLiteral("много")));
    const QString out = dir_.filePath(QStringLiteral("others.pdf"));
    const ToolRun run = runExportTool({QStringLiteral("--compare"), out, sampleDataPath(QStringLiteral("typical")), broken,
                                       sampleDataPath(QStringLiteral("falling"))});
    // The report is written from the other two files, yet the status is 1, so a script can tell
    // that one was left out.
    QCOMPARE(run.exitCode, 1);
    // Reading the broken file here gives the expected message without repeating its wording. Had
    // the file been read after all, std::get would throw and the test would fail.
    const auto read = readResult(broken, '.');
    QVERIFY(run.output.contains(std::get<QString>(read).toUtf8()));
    QVERIFY(contentOf(out).startsWith("%PDF"));

    const QString none = dir_.filePath(QStringLiteral("none.pdf"));
    // Two files pass the count check, but only one can be shown: the run ends with 1 rather than 2
    // and leaves no report.
    const ToolRun alone = runExportTool({QStringLiteral("--compare"), none, sampleDataPath(QStringLiteral("typical")), broken});
    QCOMPARE(alone.exitCode, 1);
    QVERIFY(alone.output.contains("Сравнивать нечего: показать можно только 1 из 2 файлов."));
    QVERIFY(!QFileInfo::exists(none));
}

void TestBatchCompare::toolKeepsAnExistingReportAndInputs()
{
    // The text is no PDF, so any writing over it would show in the comparison of the contents.
    const QString out = writeBytes(dir_.filePath(QStringLiteral("standing.pdf")), "standing");
    const QStringList files{sampleDataPath(QStringLiteral("typical")), sampleDataPath(QStringLiteral("falling"))};
    const ToolRun kept = runExportTool(QStringList{QStringLiteral("--compare"), out} + files);
    QCOMPARE(kept.exitCode, 1);
    QVERIFY(kept.output.contains("--overwrite"));
    QCOMPARE(contentOf(out), QByteArray("standing"));
    const ToolRun replaced = runExportTool(QStringList{QStringLiteral("--compare"), out, QStringLiteral("--overwrite")} + files);
    QCOMPARE(replaced.exitCode, 0);
    QVERIFY(contentOf(out).startsWith("%PDF"));

    // A copy in the temporary folder, so that a failure of this check cannot damage the sample the
    // other tests read.
    const QString input = writeResultFile(dir_, QStringLiteral("input.krp"), sampleLines(QStringLiteral("typical")));
    const QByteArray before = contentOf(input);
    // With --overwrite given, the mere existence of the file no longer stops the run; the refusal
    // has to come from its being one of the inputs.
    const ToolRun over = runExportTool({QStringLiteral("--compare"), input, QStringLiteral("--overwrite"), input, files[1]});
    QCOMPARE(over.exitCode, 1);
    QVERIFY(over.output.contains("один из сравниваемых файлов"));
    QCOMPARE(contentOf(input), before);
}

QTEST_MAIN(TestBatchCompare)
#include "tst_batch_compare.moc"
