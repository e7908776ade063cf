// The report's PDF read back through poppler: its information, the head and foot of every page
// with the day it was made, the psychologist's fields given and empty, the chart on white with its
// key at a printable size, the interval table, and analysis lines that are wrapped, never cut or
// shrunk.
#include "ChartFace.h"
#include "ChartOnPaper.h"
#include "DocumentPdf.h"
#include "Poppler.h"
#include "ReportPdf.h"
#include "ResultFiles.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds small reports, has reportPdf turn them into PDF bytes and, in most tests, saves these and
// reads text, page count and word sizes back from the file, so the checks rest on what a reader of
// the PDF would get. One fixed chart serves every test and just the analysis text changes with
// what is being tested. The saved files share one temporary folder. The environment variable
// SOURCE_DATE_EPOCH is shared too: tests that set it rely on cleanup to remove it.
const QString Subject = QStringLiteral("Испытуемый: код П-0412, мужчина, 34 года");
const QString Stem = QStringLiteral("P0412_2026-12-01");

const QString Made = QStringLiteral("Отчет составлен 31.12.2026");   // the day of Epoch
const QByteArray Epoch("1798675200");
const QString Foot = QStringLiteral("Методика \"Счет по Крепелину\"");

// A result of eight intervals, errors in three of them, with `analysis` as its text.
ResultReport reportWith(const QString &analysis, const ReportFields &fields = {})
{
    const int solved[] = {38, 41, 40, 42, 39, 41, 38, 39};
    const int errors[] = {1, 0, 1, 0, 0, 1, 0, 2};
    const QString details[] = {QStringLiteral("4+3=5 (7);"), {}, QStringLiteral("3+9=13 (12);"), {}, {},
                               QStringLiteral("9+8=18 (17);"), {}, QStringLiteral("3+9=11 (12); 8+8=15 (16);")};
    ChartContent chart;
    for (int i = 0; i < 8; ++i) {
        chart.series[Series::Errors].push_back({double(i + 1), double(errors[i]), details[i], NoPointColour});
        chart.series[Series::Solved].push_back({double(i + 1), double(solved[i]), {}, NoPointColour});
        chart.series[Series::Mean].push_back({double(i + 1), 39.75, {}, NoPointColour});
    }
    chart.titleLines = QStringList{QStringLiteral("Число решений"), QStringLiteral("Гистограмма")};
    chart.footLines = QStringList{Subject};
    // A bar pointed at last: the report does not follow it.
    chart.bottomAxisTitle = details[2];
    chart.leftAxisTitle = LeftAxisTitle;
    return ResultReport{chart, analysis, Stem, fields};
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines += QStringLiteral("строка анализа %1").arg(i);
    return lines;
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void init() { qputenv("SOURCE_DATE_EPOCH", Epoch); }
    void cleanup() { qunsetenv("SOURCE_DATE_EPOCH"); }

    void information_data()
    {
        QTest::addColumn<QByteArray>("epoch");   // SOURCE_DATE_EPOCH; empty for unset
        QTest::newRow("the moment of writing") << QByteArray();
        QTest::newRow("SOURCE_DATE_EPOCH") << QByteArray("1798675200");
    }
    void information()
    {
        QFETCH(QByteArray, epoch);
        if (epoch.isEmpty())
            qunsetenv("SOURCE_DATE_EPOCH");
        else
            qputenv("SOURCE_DATE_EPOCH", epoch);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QString pdf = written(QStringLiteral("information.pdf"), reportPdf(reportWith(QStringLiteral("текст\n"))));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), Subject);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Subject")), Stem);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Creator")), QStringLiteral("ORSA.Tallyscope"));
        const QDateTime created = QDateTime::fromString(pdfInfo(pdf, QStringLiteral("CreationDate")), Qt::ISODate);
        QVERIFY2(created.isValid(), qPrintable(pdfInfo(pdf, QStringLiteral("CreationDate"))));
        if (epoch.isEmpty())
            QVERIFY(qAbs(created.secsTo(before)) < 60);
        else
            QCOMPARE(created, QDateTime::fromSecsSinceEpoch(epoch.toLongLong(), Qt::UTC));
        // The file holds together after its information was completed: every page renders.
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("текст")));
        // The head says the day the report was made.
        const QDate day = epoch.isEmpty() ? QDate::currentDate() : QDate(2026, 12, 31);
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Отчет составлен ") + day.toString(QStringLiteral("dd.MM.yyyy"))));
    }

    void sameBytesUnderSourceDateEpoch()
    {
        const ResultReport report = reportWith(QStringLiteral("текст\n"));
        const QByteArray first = reportPdf(report);
        QTest::qWait(1100);
        QCOMPARE(reportPdf(report), first);
    }

    void headingAndFootOnEveryPage()
    {
        const QString pdf = written(QStringLiteral("pages.pdf"),
                                    reportPdf(reportWith(numberedLines(150).join(u'\n'))));
        const int pages = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
        QVERIFY(pages >= 2);
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfText(pdf, page, page);
            QVERIFY2(text.startsWith(Subject + u'\n' + Stem + u'\n' + Made + u'\n'), qPrintable(text.left(200)));
            // The subject line once: the chart on the first page has no foot repeating it.
            QCOMPARE(text.count(Subject), 1);
            QVERIFY(text.contains(Foot));
            QVERIFY(text.contains(QStringLiteral("Страница %1 из %2").arg(page).arg(pages)));
        }
        // Nothing is lost between the pages.
        const QString all = pdfText(pdf);
        for (const QString &line : numberedLines(150))
            QVERIFY2(all.contains(line + u'\n'), qPrintable(line));
    }

    void intervalTable()
    {
        const QString pdf = written(QStringLiteral("table.pdf"), reportPdf(reportWith(QStringLiteral("текст\n"))));
        QStringList rows;
        // The -layout option keeps the cells of a table row on one line, and simplified() reduces
        // the padding between them to one blank, so the rows below do not depend on column widths.
        for (const QString &line : programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n'))
            rows += line.simplified();
        QVERIFY(rows.contains(QStringLiteral("Интервал Решено Ошибок Ошибки")));
        QVERIFY(rows.contains(QStringLiteral("1 38 1 4+3=5 (7);")));
        // The list is searched for a whole line, so this also shows that an interval without
        // errors has nothing in its last column.
        QVERIFY(rows.contains(QStringLiteral("2 41 0")));
        QVERIFY(rows.contains(QStringLiteral("3 40 1 3+9=13 (12);")));
        QVERIFY(rows.contains(QStringLiteral("8 39 2 3+9=11 (12); 8+8=15 (16);")));
        // The chart's bottom-axis title is its own, not the details last pointed at.
        QVERIFY(rows.contains(IntervalAxisTitle));
    }

    void tabbedLineWhole()
    {
        QStringList words;
        for (int i = 1; i <= 100; ++i)
            words += QStringLiteral("слово%1").arg(i);
        const QString pdf = written(QStringLiteral("tabs.pdf"), reportPdf(reportWith(words.join(u'\t') + u'\n')));
        // Line breaks and the blanks that replace tabs all become one blank. A word broken in its
        // middle would gain a blank and no longer match, so wrapping has to fall between words.
        QVERIFY(pdfText(pdf).simplified().contains(words.join(u' ')));
    }

    void longLineWrappedOthersAtTheirSize()
    {
        QString longLine;
        for (int i = 0; longLine.size() < 4096; ++i)
            longLine += QString::number(i % 10);
        longLine.truncate(4096);
        const QString shortLine = QStringLiteral("Среднее число решений за интервал");
        const QString with = written(QStringLiteral("long.pdf"), reportPdf(reportWith(shortLine + u'\n' + longLine + u'\n')));
        const QString without = written(QStringLiteral("short.pdf"), reportPdf(reportWith(shortLine + u'\n')));

        QString text = pdfText(with);
        QVERIFY(text.count(u'\n') > pdfText(without).count(u'\n') + 20);
        // The line may go on over the next page, past a foot and a heading.
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        text.remove(QRegularExpression(QStringLiteral("Методика\"СчетпоКрепелину\"Страница[0-9]+из[0-9]+")));
        text.remove(QString(Subject + Stem + Made).remove(u' '));
        QVERIFY(text.contains(longLine));
        // The word's height is its font's size.
        QCOMPARE(wordBox(with, QStringLiteral("Среднее")).height(), wordBox(without, QStringLiteral("Среднее")).height());
        QVERIFY(wordBox(with, QStringLiteral("Среднее")).height() > 0);
    }

    void fields_data()
    {
        QTest::addColumn<ReportFields>("fields");
        QTest::addColumn<QStringList>("rows");   // the lines from the organisation to the signature
        QTest::newRow("given") << ReportFields{QStringLiteral("ГБУЗ ПНД № 3"), QStringLiteral("Иванова А. П."),
                                               QStringLiteral("Внимание в норме.\nПовторить через\tполгода.")}
                               << QStringList{QStringLiteral("Организация: ГБУЗ ПНД № 3"), QStringLiteral("Психолог: Иванова А. П."),
                                              QStringLiteral("Заключение:"), QStringLiteral("Внимание в норме."),
                                              QStringLiteral("Повторить через полгода."), QStringLiteral("Подпись: Дата:")};
        // Empty and blank fields leave rules to write on by hand.
        QTest::newRow("empty") << ReportFields{{}, QStringLiteral("  "), QStringLiteral("\n")}
                               << QStringList{QStringLiteral("Организация:"), QStringLiteral("Психолог:"),
                                              QStringLiteral("Заключение:"), QStringLiteral("Подпись: Дата:")};
    }
    void fields()
    {
        QFETCH(ReportFields, fields);
        QFETCH(QStringList, rows);
        const QString pdf = written(QStringLiteral("fields.pdf"), reportPdf(reportWith(QStringLiteral("текст\n"), fields)));
        QStringList lines;
        for (const QString &line : programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n'))
            lines += line.simplified();
        lines.removeAll(QString());
        // Right below the head, before the chart.
        QCOMPARE(lines.mid(3, rows.size()), rows);
    }

    void chartOnWhiteWithItsKey()
    {
        const QString pdf = written(QStringLiteral("key.pdf"), reportPdf(reportWith(QStringLiteral("текст\n"))));
        QStringList rows;
        for (const QString &line : programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n'))
            rows += line.simplified();
        QVERIFY2(rows.contains(QStringList{QStringLiteral("Обозначения:"), KeySolved, KeyMean, KeyTwoDeviations, KeyErrors}.join(u' ')),
                 qPrintable(rows.join(u'\n')));
        QVERIFY(rows.contains(PaperLeftAxisTitle));
        // No English left on the page.
        QVERIFY(!pdfText(pdf).contains(QStringLiteral("Mean")));
        // Every text of the chart at least 8 points: the axis labels are its smallest.
        for (const QString &word : {QStringLiteral("Обозначения:"), QStringLiteral("секундные"), QStringLiteral("35")})
            QVERIFY2(wordBox(pdf, word).height() >= ChartPaperPoints, qPrintable(word));

        // White where the window's chart has its grey face: the face's colour only in the edges of
        // letters, never in a run along a row.
        const QString image = dir_.filePath(QStringLiteral("key"));
        programOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                  QStringLiteral("-singlefile"), pdf, image});
        const QImage page(image + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        const QColor face = ChartFace::window().face;
        int longestRun = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0, run = 0; x < page.width(); ++x) {
                run = page.pixelColor(x, y) == face ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        }
        QVERIFY2(longestRun < 5, qPrintable(QString::number(longestRun)));
    }

    // On a landscape page the chart is lower than the page is wide, so that it stays on the first
    // page below the fields.
    void chartOnTheFirstLandscapePage()
    {
        QPageLayout landscape = documentPageLayout();
        landscape.setOrientation(QPageLayout::Landscape);
        const QString pdf = written(QStringLiteral("landscape.pdf"),
                                    documentPdf(reportDocument(reportWith(QStringLiteral("текст\n"))), landscape));
        QVERIFY(pdfText(pdf, 1, 1).contains(QStringLiteral("Обозначения:")));
        QVERIFY(wordBox(pdf, QStringLiteral("секундные")).height() >= ChartPaperPoints);
    }

private:
    QString written(const QString &name, const QByteArray &pdf) { return writeBytes(dir_.filePath(name), pdf); }

    QTemporaryDir dir_;
};

QTEST_MAIN(TestReportPdf)
#include "tst_report_pdf.moc"
