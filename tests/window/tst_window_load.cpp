// The "Data" command through the real main window. Each sample fills the window with what it
// holds. For bad input a good result is shown first, then the command is answered with a file
// that is wrong in one way: it either shows as the line and number rules make of it, or is
// refused with a message that names the file and what is wrong, leaving every part of the result
// shown before exactly as it was.
#include "ResultFiles.h"
#include "WindowFixture.h"

#include "DecodeBuffer.h"
#include "SaveMessages.h"
#include "ResultShape.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <random>

#include <sys/stat.h>

namespace {

// Everything of a shown result that a failed load must leave alone, one entry per item, so that a
// comparison names the first item that differs.
QStringList shownState(const MainWindow &mainWindow)
{
    // The state is built as strings, which are copies: a list taken before a load keeps the old
    // values while the window's own content changes, so two lists can be compared afterwards.
    const ChartContent &chart = chartOf(mainWindow)->content();
    QStringList state;
    for (const Series series : AllSeries) {
        for (const SeriesPoint &point : chart.series[series]) {
            // A point without a colour of its own gives "none", which cannot be mistaken for a
            // colour, since name() gives the "#rrggbb" form. A load that added or dropped a colour
            // therefore shows up as a difference.
            const QString colour = point.colour ? QColor(point.colour->red, point.colour->green, point.colour->blue).name()
                                                : QStringLiteral("none");
            // Colour and label go in with one arg() call, which fills both places in a single
            // pass. A percent sign followed by a digit in one of them is then not taken for a
            // place still to be filled.
            state << QStringLiteral("series %1: x %2, y %3, colour %4, label \"%5\"")
                         .arg(int(series))
                         .arg(point.x)
                         .arg(point.y)
                         .arg(colour, point.label);
        }
    }
    // Texts of several lines are joined into one entry, so that the list keeps one entry per item.
    // The last entry holds the enabled state of two commands and whether the work panel is hidden,
    // as 0 or 1, because a refused file must not switch these either.
    state << QStringLiteral("title: ") + chart.titleLines.join(QLatin1Char('|'))
          << QStringLiteral("foot: ") + chart.footLines.join(QLatin1Char('|'))
          << QStringLiteral("bottom axis: ") + chart.bottomAxisTitle
          << QStringLiteral("left axis: ") + chart.leftAxisTitle
          << QStringLiteral("analysis: ") + analysisTextOf(mainWindow)->toPlainText()
          << QStringLiteral("subject: ") + mainWindow.subjectLine()
          << QStringLiteral("stem: ") + mainWindow.exportStem()
          << QStringLiteral("caption: ") + mainWindow.windowTitle()
          << QStringLiteral("data %1, save %2, work %3")
                 .arg(mainWindow.action(MainCommand::Data)->isEnabled())
                 .arg(mainWindow.action(MainCommand::Save)->isEnabled())
                 .arg(!workPanelOf(mainWindow)->isHidden());
    return state;
}

// The main window with the typical sample shown and a bar's label in the bottom-axis title, the
// way a user gets there.
struct LoadedWindows : WindowFixture {
    // The click has to follow load(), as there is no bar to click before. Bar 0 of the typical
    // sample has one error and so a label to show. With that label in the bottom-axis title,
    // refused() can see a title that was reset wrongly, and shown() can see one that was left
    // over.
    explicit LoadedWindows(const QString &typical)
    {
        load(typical);
        mainWindow.chartClicked(Series::Errors, 0, Qt::LeftButton, Qt::NoModifier, 0, 0);
    }
};

// The label text an ErrorDetail line gives: all but its first three characters.
QString detail(const QStringList &lines, int index)
{
    // "  1 4+3=5 (7);" becomes " 4+3=5 (7);". The blank after the number stays and separates the
    // details when several are joined for one bar, as in " 3+9=11 (12); 8+8=15 (16);". The index
    // must lie within the list.
    return lines[index].mid(3);
}

// A plain character whose scrambled form neither ends the content nor breaks a line, whatever
// the key: one key can spoil only one of the two.
char plainFiller()
{
    // 'A' is 0x41, so the keys 0x41, 0x4C and 0x4B would turn it into zero, CR and LF. For 'B',
    // 0x42, these are 0x42, 0x4F and 0x48. No key stands in both groups, so the loop returns at
    // 'B' at the latest.
    for (const char c : {'A', 'B'}) {
        const char scrambled = char(c ^ ScrambleKey::configured().byte());
        if (scrambled != '\0' && scrambled != '\r' && scrambled != '\n')
            return c;
    }
    Q_UNREACHABLE();
}

// A good result whose last line goes on until the file is one byte over the limit: refused for
// its size alone.
QString writeOverLimit(const QTemporaryDir &dir, const QStringList &lines)
{
    // The file starts as a complete good result, so that nothing but its size can be the reason
    // for a refusal. The filler is appended behind it.
    const QString path = writeResultFile(dir, QStringLiteral("over-limit.krp"), lines);
    QFile file(path);
    if (!file.open(QIODevice::Append))
        qFatal("cannot append to %s", qPrintable(path));
    // One scrambled chunk of 1 MiB is reused for each write. This works because scrambling is the
    // same for every byte: equal characters give equal bytes wherever they stand in the file.
    const std::string chunk = scramble(std::string(1 << 20, plainFiller()));
    // One byte over the limit is the smallest size that must be refused, so a check that is off by
    // one shows here.
    const qint64 size = qint64(DecodeBuffer::MaxContentSize) + 1;
    while (file.size() < size) {
        // The last part is cut to what is still lacking, so the file ends at exactly the wanted
        // size and not at the next full chunk.
        const qint64 part = std::min<qint64>(qint64(chunk.size()), size - file.size());
        if (file.write(chunk.data(), part) != part)
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Writes 64 KiB of bytes that are the same in each run. The expected message depends on them: a
// file whose first byte is zero is refused as having no text, not as binary data, so another seed
// may call for another expectation in refused_data().
QString writeRandomBytes(const QTemporaryDir &dir)
{
    // The engine's output is the same everywhere for one seed; a distribution's would not be.
    std::mt19937 random(20261222);
    // The array may start uninitialised because the loop below sets each byte, taking the low
    // eight bits of one engine output for each.
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random() & 0xFF);
    return writeBytes(dir.filePath(QStringLiteral("random.krp")), bytes);
}

// "$1A", or where the key is one of its characters, another spelling of the same number: the
// key's own character cannot stand in a result file, as it scrambles to the zero that ends it.
QString hexadecimal26()
{
    // A key of 'A' gives "$1a" and a key of '$' gives "x1A". Each spelling is three characters
    // long, so the row that uses it can put four blanks before it and fill the seven columns of
    // the errors count whatever the key.
    for (const char *text : {"$1A", "$1a", "x1A"}) {
        if (!QByteArrayView(text).contains(ScrambleKey::configured().byte()))
            return QString::fromLatin1(text);
    }
    Q_UNREACHABLE();
}

// These constants are set before main() runs, in the order in which they stand. TypicalLabels
// reads Typical, so it has to stay below it.
const QString OpenTitle = QStringLiteral("Данные по методике \"Счет по Крепелину\"");
const QStringList Typical = sampleLines(QStringLiteral("typical"));
// The counts add up to 318, which over 8 intervals is the 39.75 of the sample's mean line. The
// window takes the mean from that line and does not work it out: shown() changes the line and
// still expects these counts.
const QList<double> TypicalSolutions{38, 41, 40, 42, 39, 41, 38, 39};
// These five errors match the five detail lines at indexes 25 to 29. The bars take the lines in
// order, as many as each has errors: bar 1 takes 25, bar 3 takes 26, bar 6 takes 27, and bar 8
// takes 28 and 29.
const QList<double> TypicalErrors{1, 0, 1, 0, 0, 1, 0, 2};
// One entry for each bar, empty where the interval has no errors. The entry for bar 8 joins two
// details without adding a separator, as each starts with its own blank.
const QStringList TypicalLabels{detail(Typical, 25), {}, detail(Typical, 26), {}, {}, detail(Typical, 27), {},
                                detail(Typical, 28) + detail(Typical, 29)};


// The whole analysis of the typical sample: 28 lines, each ended by a line break, the last one
// too. Besides being the expected text in loadFillsWindow(), it serves refused_data() as an
// ordinary text that is no result file.
const QString TypicalAnalysis = QStringLiteral(
    "Методика \"Счет по Крепелину\": результаты обследования\n"
    "\n"
    "Испытуемый: код П-0412, мужчина, 34 года\n"
    "\n"
    "Дата обследования: 01.12.2026, 10:15, продолжительность работы 4 мин (8 интервалов по 30 с)\n"
    "Всего решено примеров: 318, ошибок: 5 (1,6 % от числа решений)\n"
    "Среднее число решений за интервал: 39,75, стандартное отклонение: 1,49\n"
    "Врабатываемость (1-й интервал к среднему): 0,96; устойчивость (конец работы к началу): 0,97\n"
    "Работоспособность средняя, утомление к концу работы не выражено\n"
    "\n"
    "Число решений и ошибок по 30-секундным интервалам:\n"
    "  № Решено Ошибок\n"
    "  1     38      1\n"
    "  2     41      0\n"
    "  3     40      1\n"
    "  4     42      0\n"
    "  5     39      0\n"
    "  6     41      1\n"
    "  7     38      0\n"
    "  8     39      2\n"
    "\n"
    "Ошибки по интервалам (пример = ответ испытуемого, в скобках верный ответ):\n"
    "  № Пример\n"
    "  1 4+3=5 (7);\n"
    "  2 3+9=13 (12);\n"
    "  3 9+8=18 (17);\n"
    "  4 3+9=11 (12);\n"
    "  5 8+8=15 (16);\n");

} // namespace

// Each test function runs once for each row of its _data function and builds its own window, so no
// row sees the window of another. What rows do share is the files in dir_ and the default locale,
// which init() sets back.
class TestWindowLoad : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first _data function, so those can already use dir_ and the files made here.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The rows below change this sample; they rely on its counts and its five detail lines.
        QCOMPARE(Typical.size(), 30);
        // This is the good result that LoadedWindows shows first in shown() and refused(). Its
        // path and content must stay valid until the last test.
        typical_ = writeResultFile(dir_, QStringLiteral("typical.krp"), Typical);
        fifo_ = dir_.filePath(QStringLiteral("pipe.krp"));
        // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
        // does here. A load that opened it like a plain file would hang, so the loader has to see
        // what it is beforehand.
        QCOMPARE(mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
        unreadable_ = writeResultFile(dir_, QStringLiteral("unreadable.krp"), Typical);
        // The owner keeps the right to write but not to read. The content is a good result, so the
        // missing right is the one reason left for a refusal.
        QVERIFY(QFile::setPermissions(unreadable_, QFileDevice::WriteOwner));
    }
    // Runs before each row. The default locale belongs to the whole process, so without this a row
    // that sets ru_RU would pass it on to the rows after it, among them those of refused(), whose
    // expected limits are written with QLocale::c().
    void init()
    {
        QLocale::setDefault(QLocale::c());
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // Expected values for whole samples. Mean and deviation are given as the file writes them, and
    // loadFillsWindow() derives the two band lines from them. The labels have one entry for each
    // of the 8 bars, and analysisLines does not count the empty piece after the last line break.
    void loadFillsWindow_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("localeChanges");   // learnt from a change announced after start
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<QList<double>>("solutions");
        QTest::addColumn<QList<double>>("errors");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("analysisLines");

        // The labels are written out here and not taken from TypicalLabels, so that this row also
        // checks detail(), on which the rows of shown_data() rely.
        QTest::newRow("typical")
            << QStringLiteral("typical") << QStringLiteral("C") << false << QStringLiteral("P0412_2026-12-01")
            << QStringLiteral("Испытуемый: код П-0412, мужчина, 34 года") << 39.75 << 1.49 << TypicalSolutions
            << TypicalErrors
            << QStringList{QStringLiteral(" 4+3=5 (7);"), {}, QStringLiteral(" 3+9=13 (12);"), {}, {},
                           QStringLiteral(" 9+8=18 (17);"), {}, QStringLiteral(" 3+9=11 (12); 8+8=15 (16);")}
            << 28;
        // Each label holds as many details as its bar has errors: 3, 2, 5, 4, 7, 6, 9 and 8,
        // together 44. Apart from the details an analysis has 23 lines, and 23 + 44 gives the 67
        // expected below.
        const QStringList manyErrorsLabels{
            QStringLiteral(" 2+3=4 (5); 7+4=1 (11); 6+6=11 (12);"),
            QStringLiteral(" 5+2=6 (7); 4+8=2 (12);"),
            QStringLiteral(" 8+7=14 (15); 9+6=14 (15); 2+7=10 (9); 7+8=16 (15); 4+4=9 (8);"),
            QStringLiteral(" 5+2=8 (7); 7+4=12 (11); 7+4=12 (11); 8+7=14 (15);"),
            QStringLiteral(" 7+7=15 (14); 4+8=2 (12); 9+5=15 (14); 6+9=14 (15); 7+9=17 (16); 7+9=17 (16); 5+7=2 (12);"),
            QStringLiteral(" 4+6=11 (10); 6+6=2 (12); 8+6=4 (14); 5+9=13 (14); 7+3=8 (10); 2+5=17 (7);"),
            QStringLiteral(" 3+2=4 (5); 2+6=7 (8); 5+3=7 (8); 4+6=11 (10); 5+2=8 (7); 2+2=2 (4); 7+4=12 (11); 2+3=4 (5);"
                           " 3+2=4 (5);"),
            QStringLiteral(" 2+7=7 (9); 4+4=18 (8); 4+2=7 (6); 2+5=8 (7); 2+2=2 (4); 3+6=7 (9); 9+2=9 (11); 9+2=9 (11);")};
        // The counts add up to 245, which over 8 is 30.625, yet 30.62 is expected: the value must
        // come from the file's mean line and not from a calculation.
        QTest::newRow("many errors")
            << QStringLiteral("many-errors") << QStringLiteral("C") << false << QStringLiteral("P0587_2026-12-03")
            << QStringLiteral("Испытуемый: код П-0587, женщина, 52 года") << 30.62 << 3.54
            << QList<double>{34, 36, 31, 33, 28, 30, 26, 27} << QList<double>{3, 2, 5, 4, 7, 6, 9, 8} << manyErrorsLabels
            << 67;
        const QStringList commaLabels{{}, QStringLiteral(" 5+6=10 (11);"), {}, {}, QStringLiteral(" 8+9=18 (17);"), {}, {},
                                      QStringLiteral(" 3+3=5 (6);")};
        const QList<double> commaSolutions{45, 47, 44, 48, 46, 45, 43, 44};
        const QList<double> commaErrors{0, 1, 0, 0, 1, 0, 0, 1};
        // This row and the next load the same sample and expect the same result. They differ in
        // when the comma locale becomes known: before the window is built, or through a change
        // event sent to the finished window.
        QTest::newRow("comma under a comma locale")
            << QStringLiteral("comma") << QStringLiteral("ru_RU") << false << QStringLiteral("P0701_2026-12-15")
            << QStringLiteral("Испытуемый: код П-0701, женщина, 28 лет") << 45.25 << 1.67 << commaSolutions
            << commaErrors << commaLabels << 26;
        QTest::newRow("comma after a locale change")
            << QStringLiteral("comma") << QStringLiteral("ru_RU") << true << QStringLiteral("P0701_2026-12-15")
            << QStringLiteral("Испытуемый: код П-0701, женщина, 28 лет") << 45.25 << 1.67 << commaSolutions
            << commaErrors << commaLabels << 26;
    }
    // Loads one sample into a fresh window and checks each part that a load fills: dialog
    // settings, commands, chart, and analysis. The order matters in places, as the sizes are
    // checked before any element is read by its index.
    void loadFillsWindow()
    {
        QFETCH(QString, sample);
        QFETCH(QString, locale);
        QFETCH(bool, localeChanges);
        const QStringList lines = sampleLines(sample);
        // For the typical row this is the same path as typical_, written again with the same
        // lines. Other content under that name would change the first result of shown() and
        // refused().
        const QString path = writeResultFile(dir_, sample + QStringLiteral(".krp"), lines);

        // The default is set before the window is built, so that the window starts under this
        // locale. The other branch leaves the C locale from init() in force while the window is
        // built.
        if (!localeChanges)
            QLocale::setDefault(QLocale(locale));
        WindowFixture windows;
        if (localeChanges) {
            QLocale::setDefault(QLocale(locale));
            QEvent change(QEvent::LocaleChange);
            // sendEvent() delivers at once, so the window has handled the change before the file
            // is opened. A posted event would wait for the event loop.
            QApplication::sendEvent(&windows.mainWindow, &change);
        }
        windows.confirmAbout();
        windows.open(path);

        // A refused sample ends the test here with the program's own message, which says more than
        // the failed comparisons that would follow.
        for (const AnsweringDialogs::Failure &failure : windows.dialogs.failures)
            QFAIL(qPrintable(failure.text));
        // A load that sets a busy pointer must take it back, or the pointer would stay busy over
        // the whole application.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(windows.dialogs.openShown.size(), 1u);
        const OpenDialogSettings &asked = windows.dialogs.openShown.front();
        QCOMPARE(asked.title, OpenTitle);
        // The dialog opens without a proposed name, in the folder "Data" beside the program.
        QCOMPARE(asked.fileName, QString());
        QCOMPARE(windows.mainWindow.appDir(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QCOMPARE(asked.initialFolder, windows.mainWindow.appDir() + QStringLiteral("Data"));

        QVERIFY(windows.mainWindow.action(MainCommand::Save)->isEnabled());
        QVERIFY(!workPanelOf(windows.mainWindow)->isHidden());
        QTEST(windows.mainWindow.subjectLine(), "subject");
        QTEST(windows.mainWindow.exportStem(), "stem");
        const ChartContent &chart = chartOf(windows.mainWindow)->content();
        QCOMPARE(chart.titleLines,
                 QStringList({QStringLiteral("Число решений за 30-ти секундные интервалы [%1]").arg(lines[SolutionsTitleLineIndex]),
                              QStringLiteral("Гистограмма частоты ошибок по 30-ти секундным итервалам")}));
        QCOMPARE(chart.footLines, QStringList{windows.mainWindow.subjectLine()});

        QFETCH(double, mean);
        QFETCH(double, deviation);
        QFETCH(QList<double>, solutions);
        QFETCH(QList<double>, errors);
        QFETCH(QStringList, labels);
        // The sizes come first because the loop below indexes every series up to 7 without a check
        // of its own.
        for (const Series series : AllSeries)
            QCOMPARE(chart.series[series].size(), 8u);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(chart.series[Series::Solved][i].x, double(i + 1));
            QCOMPARE(chart.series[Series::Solved][i].y, solutions[i]);
            QVERIFY(chart.series[Series::Solved][i].colour == PointColour(Rgb{0, 128, 0}));
            QCOMPARE(chart.series[Series::Mean][i].y, mean);
            // For the typical sample the bands lie at 39.75 + 2 * 1.49 = 42.73 and 39.75 - 2 *
            // 1.49 = 36.77, the same for all 8 points.
            QCOMPARE(chart.series[Series::MeanPlus2Sd][i].y, mean + 2 * deviation);
            QCOMPARE(chart.series[Series::MeanMinus2Sd][i].y, mean - 2 * deviation);
            QCOMPARE(chart.series[Series::Errors][i].y, errors[i]);
            QCOMPARE(chart.series[Series::Errors][i].label, labels[i]);
        }

        // The heading, the subject, the summary, the interval table and the error details, each
        // block after an empty line; lines 2, 8 to 11 and 22 of the file are left out.
        const QStringList analysis = analysisTextOf(windows.mainWindow)->toPlainText().split(QLatin1Char('\n'));
        // The text ends with a line break, so split() gives one empty piece more than there are
        // lines: 29 pieces for the 28 lines of the typical sample. The check after this one makes
        // sure that the last piece is that empty one.
        QTEST(int(analysis.size()) - 1, "analysisLines");
        QCOMPARE(analysis.constLast(), QString());
        // Of the 30 lines in the typical file six are left out and four empty ones added, after
        // heading, subject, summary and table, which gives 28. The first two of those empty lines
        // are checked here.
        QCOMPARE(analysis.mid(0, 4), QStringList({lines[0], {}, windows.mainWindow.subjectLine(), {}}));
        // The full text is compared for this one sample. For the others the line count and the
        // first four lines have to do.
        if (sample == u"typical")
            QCOMPARE(analysisTextOf(windows.mainWindow)->toPlainText(), TypicalAnalysis);
    }

    // Every sample the build ships opens under a Russian and under a plain C locale.
    void everySampleUnderEitherLocale_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("locale");
        const QFileInfoList samples = QDir(QStringLiteral(TALLYSCOPE_DATA)).entryInfoList({QStringLiteral("*.krp")}, QDir::Files);
        // With a wrong or empty folder there would be no rows and nothing would be tested, so a
        // least number of samples is required.
        QVERIFY(samples.size() >= 5);
        for (const QString &locale : {QStringLiteral("ru_RU.UTF-8"), QStringLiteral("C.UTF-8")}) {
            for (const QFileInfo &sample : samples)
                QTest::addRow("%s under %s", qPrintable(sample.baseName()), qPrintable(locale))
                    << sample.filePath() << locale;
        }
    }
    // Checks that a load succeeds, not what it shows: no refusal, "Save" enabled, and a mean
    // series of 8 points. New samples are therefore covered without expected values being written
    // for them.
    void everySampleUnderEitherLocale()
    {
        QFETCH(QString, path);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        WindowFixture windows;
        windows.confirmAbout();
        windows.open(path);
        for (const AnsweringDialogs::Failure &failure : windows.dialogs.failures)
            QFAIL(qPrintable(failure.text));
        QVERIFY(windows.mainWindow.action(MainCommand::Save)->isEnabled());
        QCOMPARE(chartOf(windows.mainWindow)->content().series[Series::Mean].size(), 8u);
    }

    // Each row changes one or two lines of the typical sample. The solution counts stay as they
    // are in all of them, which is why shown() compares these with TypicalSolutions and has no
    // column for them.
    void shown_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("locale");   // announced as the user's after the first result
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<QList<double>>("errors");
        QTest::addColumn<QStringList>("labels");

        // The nested withLine() calls replace two lines of one copy, so that both numbers use the
        // same mark. The bands expected from them are 25.5 + 3 = 28.5 and 25.5 - 3 = 22.5.
        QTest::newRow("mean 25,5 under a comma locale")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral("25,5")), DeviationLineIndex, QStringLiteral("1,5")) << QStringLiteral("ru_RU")
            << 25.5 << 1.5 << TypicalErrors << TypicalLabels;
        // A result written under the other regional setting reads the same.
        QTest::newRow("mean 25,5 under a point locale")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral(" 25,5 ")), DeviationLineIndex, QStringLiteral("1,5")) << QStringLiteral("C")
            << 25.5 << 1.5 << TypicalErrors << TypicalLabels;
        QTest::newRow("mean 25.5 under a comma locale")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral("25.5")), DeviationLineIndex, QStringLiteral("1.5")) << QStringLiteral("ru_RU")
            << 25.5 << 1.5 << TypicalErrors << TypicalLabels;
        // Each number is read by itself: the mark found in the mean does not settle the one in the
        // deviation.
        QTest::newRow("mean with a point, deviation with a comma")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral("25.5")), DeviationLineIndex, QStringLiteral("1,5")) << QStringLiteral("C")
            << 25.5 << 1.5 << TypicalErrors << TypicalLabels;
        // Digits on one side of the separator only, as the common reading of numbers has them.
        QTest::newRow("mean 5. and deviation .5")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral("5.")), DeviationLineIndex, QStringLiteral(".5")) << QStringLiteral("C")
            << 5.0 << 0.5 << TypicalErrors << TypicalLabels;
        // The mean is negative and the deviation 0.5, so the bands lie at 0.5 and -1.5. A negative
        // value is accepted, yet shown() still expects the left axis to start at 0.
        QTest::newRow("mean -.5 and deviation 5.e-1")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral("-.5")), DeviationLineIndex, QStringLiteral("5.e-1")) << QStringLiteral("C")
            << -0.5 << 0.5 << TypicalErrors << TypicalLabels;
        QTest::newRow("mean 5 and deviation 5.0")
            << withLine(withLine(Typical, MeanLineIndex, QStringLiteral("5")), DeviationLineIndex, QStringLiteral("5.0")) << QStringLiteral("C")
            << 5.0 << 5.0 << TypicalErrors << TypicalLabels;
        // Too small for any number type: zero, as "1e-400" is.
        QTest::newRow("deviation 1e-5000")
            << withLine(Typical, DeviationLineIndex, QStringLiteral("1e-5000")) << QStringLiteral("C") << 39.75 << 0.0 << TypicalErrors
            << TypicalLabels;
        QTest::newRow("deviation 1e-400")
            << withLine(Typical, DeviationLineIndex, QStringLiteral("1e-400")) << QStringLiteral("C") << 39.75 << 0.0 << TypicalErrors
            << TypicalLabels;
        // Twenty-six details asked for, five there: all of them, and none left for later bars.
        QTest::newRow("errors $1A")
            << withLine(Typical, FirstIntervalRowLineIndex, QStringLiteral("  1     38    ") + hexadecimal26()) << QStringLiteral("C") << 39.75 << 1.49
            << QList<double>{26, 0, 1, 0, 0, 1, 0, 2}
            << QStringList{detail(Typical, 25) + detail(Typical, 26) + detail(Typical, 27) + detail(Typical, 28)
                               + detail(Typical, 29),
                           {}, {}, {}, {}, {}, {}, {}};
        // The running position goes back by five, so later bars take lines that stand before the
        // details.
        QTest::newRow("errors -5")
            << withLine(Typical, FirstIntervalRowLineIndex, QStringLiteral("  1     38     -5")) << QStringLiteral("C") << 39.75 << 1.49
            << QList<double>{-5, 0, 1, 0, 0, 1, 0, 2}
            << QStringList{{}, {}, detail(Typical, 20), {}, {}, detail(Typical, 21), {},
                           detail(Typical, 22) + detail(Typical, 23)};
        // Ten digits run past the seven columns of the count; the columns hold its first seven.
        QTest::newRow("errors 2147483647 past its columns")
            << withLine(Typical, FirstIntervalRowLineIndex, QStringLiteral("  1     382147483647")) << QStringLiteral("C") << 39.75 << 1.49
            << QList<double>{2147483, 0, 1, 0, 0, 1, 0, 2}
            << QStringList{detail(Typical, 25) + detail(Typical, 26) + detail(Typical, 27) + detail(Typical, 28)
                               + detail(Typical, 29),
                           {}, {}, {}, {}, {}, {}, {}};
        // The repeated part has 25 characters, so 200 of them after the four of the line's start
        // make 5004, cut to exactly 5000.
        const QString longDetail =
            (QStringLiteral("  1 ") + QStringLiteral("ошибка в сложении 4+3=5; ").repeated(200)).left(5000);
        QStringList longLabels = TypicalLabels;
        // The cut comes before the three characters are dropped, as the length limit applies to
        // the line and not to the label. The other order would expect a label up to three
        // characters longer.
        longLabels[0] = longDetail.left(ResultLines::MaxLineLength).mid(3);
        QTest::newRow("5000-character detail line")
            << withLine(Typical, FirstErrorDetailLineIndex, longDetail) << QStringLiteral("C") << 39.75 << 1.49 << TypicalErrors << longLabels;
    }
    // Opens the changed file over a result already shown, so anything left over from the first one
    // is found as well. Comparing both results in full would not do, as most rows keep most of the
    // typical values.
    void shown()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, locale);
        QFETCH(double, mean);
        QFETCH(double, deviation);
        QFETCH(QList<double>, errors);
        QFETCH(QStringList, labels);
        const QString path = writeResultFile(dir_, QStringLiteral("shown.krp"), lines);

        LoadedWindows windows(typical_);
        // The locale changes between the two loads. The second file must be read under the new
        // one, although the window was built and first used under C.
        QLocale::setDefault(QLocale(locale));
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(&windows.mainWindow, &change);
        windows.open(path);

        for (const AnsweringDialogs::Failure &failure : windows.dialogs.failures)
            QFAIL(qPrintable(failure.text));
        QVERIFY(!QApplication::overrideCursor());
        const ChartContent &chart = chartOf(windows.mainWindow)->content();
        for (const Series series : AllSeries) {
            QCOMPARE(chart.series[series].size(), 8u);
            for (int k = 1; k <= 8; ++k)
                QCOMPARE(chart.series[series][k - 1].x, double(k));
        }
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(chart.series[Series::Solved][i].y, TypicalSolutions[i]);
            QCOMPARE(chart.series[Series::Mean][i].y, mean);
            QCOMPARE(chart.series[Series::MeanPlus2Sd][i].y, mean + 2 * deviation);
            QCOMPARE(chart.series[Series::MeanMinus2Sd][i].y, mean - 2 * deviation);
            QCOMPARE(chart.series[Series::Errors][i].y, errors[i]);
            QCOMPARE(chart.series[Series::Errors][i].label, labels[i]);
        }
        // value(0) gives an empty string where the list is empty, so a missing title fails the
        // comparison and does not stop the program on a bad index.
        QCOMPARE(chart.titleLines.value(0), QStringLiteral("Число решений за 30-ти секундные интервалы [%1]").arg(lines[SolutionsTitleLineIndex]));
        QCOMPARE(chart.footLines, QStringList{lines[SubjectLineIndex]});
        QCOMPARE(windows.mainWindow.subjectLine(), lines[SubjectLineIndex]);
        QCOMPARE(windows.mainWindow.exportStem(), lines[ExportStemLineIndex]);
        // The bar's label shown before belonged to the first result.
        QCOMPARE(chart.bottomAxisTitle, IntervalAxisTitle);
        // The interval rows and the tail stand two lines higher in the analysis than in the file,
        // each cut to the longest line a result file has.
        const QStringList analysis = analysisTextOf(windows.mainWindow)->toPlainText().split(QLatin1Char('\n'));
        // withLine() replaces lines and adds none, so each row has 30 lines and the split text 29
        // pieces: 28 lines and the empty piece after the last line break.
        QCOMPARE(analysis.size(), lines.size() - 1);
        for (int i = 12; i < lines.size(); ++i) {
            if (i != 22)
                QCOMPARE(analysis[i - 2], lines[i].left(ResultLines::MaxLineLength));
        }

        // Drawn, the left axis reaches from 0 to the largest value of any series.
        windows.mainWindow.show();
        // The window is shown and the chart then drawn by grab(), because the axis limits are read
        // from the layout and must belong to the new content.
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        chartOf(windows.mainWindow)->grab();
        double largest = 0;
        // Which series is largest depends on the row: with the typical mean and deviation it is
        // the upper band at 42.73, with a mean of 25.5 the 42 solutions of bar 4, and with 2147483
        // errors that bar. The search starts at 0, the axis's lower end.
        for (const auto &series : chart.series)
            for (const SeriesPoint &point : series)
                largest = std::max(largest, point.y);
        QCOMPARE(chartOf(windows.mainWindow)->layout().leftAxis.minimum, 0.0);
        QCOMPARE(chartOf(windows.mainWindow)->layout().leftAxis.maximum, largest);
    }

    // The files are written while the table is built, each under its own name, since all of them
    // exist before the first row runs. Where a file is damaged in one line, the rest is the good
    // sample, so that the message can come from that line alone.
    void refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("told");   // what the message must say besides the file

        const QStringList noText{QStringLiteral("не является файлом результатов"), QStringLiteral("нет текста")};
        const QStringList notText{QStringLiteral("не является файлом результатов"), QStringLiteral("двоичные данные")};
        QTest::newRow("empty file") << writeBytes(dir_.filePath(QStringLiteral("empty.krp")), {}) << noText;
        // The first zero byte ends the content. Here it stands before everything else, so the
        // complete good result behind it does not count and the file has no text.
        QTest::newRow("first byte zero")
            << writeBytes(dir_.filePath(QStringLiteral("zero.krp")), QByteArray(1, '\0') + contentOf(typical_)) << noText;
        QTest::newRow("over the size limit")
            << writeOverLimit(dir_, Typical)
            << QStringList{QStringLiteral("слишком велик"), QLocale::c().toString(qulonglong(DecodeBuffer::MaxContentSize))};
        // The list has as many empty lines as the limit allows, on top of the sample's 30, so the
        // limit is passed by lines that hold nothing and add little to the size.
        QTest::newRow("over the line limit")
            << writeResultFile(dir_, QStringLiteral("many-lines.krp"),
                               Typical + QStringList(qsizetype(DecodeBuffer::MaxLineCount), QString()))
            << QStringList{QStringLiteral("больше"), QLocale::c().toString(qulonglong(DecodeBuffer::MaxLineCount)),
                           QStringLiteral("строк")};
        // Only the two bytes that decode to CR LF, side by side, would break a line: random bytes
        // hardly ever hold them, so all of them are line 0, cut at their first zero byte.
        QTest::newRow("random bytes") << writeRandomBytes(dir_) << notText;
        // Told by their signatures, whatever the key.
        QTest::newRow("picture")
            << writeBytes(dir_.filePath(QStringLiteral("picture.png")), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))
            << QStringList{QStringLiteral("не является файлом результатов: это рисунок, а не текст.")};
        // The literal is split after \x7F because a hexadecimal escape takes in every hexadecimal
        // digit that follows, and the E of ELF is one. The length is given as 10 because the bytes
        // include zeros, at which a plain C string would end.
        QTest::newRow("program")
            << writeBytes(dir_.filePath(QStringLiteral("program")), QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10))
            << QStringList{QStringLiteral("это программа, а не текст.")};
        QTest::newRow("archive")
            << writeBytes(dir_.filePath(QStringLiteral("results.zip")), QByteArray("PK\x03\x04\x14\0\0\0", 8))
            << QStringList{QStringLiteral("это архив, а не текст.")};
        // An analysis saved by the viewer, plain text taken for a result file, and one in UTF-8.
        const QString notScrambled = QStringLiteral("файл не зашифрован: похоже, это обычный текст, а не файл результатов");
        QTest::newRow("plain text")
            << writeBytes(dir_.filePath(QStringLiteral("analysis.txt")), windows1251Encoder().encode(TypicalAnalysis))
            << QStringList{notScrambled};
        QTest::newRow("plain UTF-8 text")
            << writeBytes(dir_.filePath(QStringLiteral("notes.txt")), TypicalAnalysis.toUtf8()) << QStringList{notScrambled};
        // One mark, point or comma, is accepted under any locale, as the rows of shown_data() have
        // it. With both in one number the text is refused, and no guess is made about which of
        // them groups the thousands.
        QTest::newRow("mean with both marks")
            << writeResultFile(dir_, QStringLiteral("both-marks.krp"), withLine(Typical, MeanLineIndex, QStringLiteral("1.025,5")))
            << QStringList{QStringLiteral("в строке 9 стоит \"1.025,5\", а ожидалось число.")};
        QTest::newRow("blank after a solutions count")
            << writeResultFile(dir_, QStringLiteral("solutions-blank.krp"),
                               withLine(Typical, FirstIntervalRowLineIndex + 4, QStringLiteral("  5    39       0")))
            << QStringList{QStringLiteral("в строке 19 стоит \"    39 \""), QStringLiteral("с 4-го по 10-й")};
        QTest::newRow("blank after the last errors count")
            << writeResultFile(dir_, QStringLiteral("errors-blank.krp"),
                               withLine(Typical, FirstIntervalRowLineIndex + 7, QStringLiteral("  8     39     2 ")))
            << QStringList{QStringLiteral("в строке 22 стоит \"     2 \""), QStringLiteral("с 11-го по 17-й")};
        // Ten digits push the errors count three columns on, so its field ends in blanks.
        QTest::newRow("solutions 2147483647 past its columns")
            << writeResultFile(dir_, QStringLiteral("solutions-wide.krp"),
                               withLine(Typical, FirstIntervalRowLineIndex, QStringLiteral("  12147483647      1")))
            << QStringList{QStringLiteral("в строке 15 стоит \"647    \""), QStringLiteral("с 11-го по 17-й")};
        // Too many digits for any number; the message quotes the line's start, marked as cut.
        QTest::newRow("5000-character mean")
            << writeResultFile(dir_, QStringLiteral("long-mean.krp"), withLine(Typical, MeanLineIndex, QString(5000, QLatin1Char('3'))))
            << QStringList{QStringLiteral("в строке 9 стоит \"%1…\"").arg(QString(60, QLatin1Char('3')))};
        // No file of this name is written by any row, so the path leads nowhere in a folder that
        // does exist.
        QTest::newRow("missing file")
            << dir_.filePath(QStringLiteral("absent.krp"))
            << QStringList{QStringLiteral("не удалось открыть: такого файла нет.")};
        QTest::newRow("folder") << dir_.path()
                                << QStringList{QStringLiteral("не удалось открыть: это папка, а не файл.")};
        QTest::newRow("pipe") << fifo_ << QStringList{QStringLiteral("не удалось открыть: это не обычный файл")};
        // Only where the test's user is refused: a superuser reads the file all the same.
        if (!QFileInfo(unreadable_).isReadable())
            QTest::newRow("no right to read")
                << unreadable_ << QStringList{QStringLiteral("не удалось открыть: нет права читать его.")};
        QTest::newRow("mean not a number")
            << writeResultFile(dir_, QStringLiteral("mean-word.krp"), withLine(Typical, MeanLineIndex, QStringLiteral("сорок")))
            << QStringList{QStringLiteral("в строке 9 стоит \"сорок\", а ожидалось число.")};
        // Too large for a double, which ends near 1.8e308, and therefore refused. The opposite
        // case, "1e-5000", counts as zero and is loaded in shown().
        QTest::newRow("mean 1e5000")
            << writeResultFile(dir_, QStringLiteral("mean-huge.krp"), withLine(Typical, MeanLineIndex, QStringLiteral("1e5000")))
            << QStringList{QStringLiteral("в строке 9 стоит \"1e5000\", а ожидалось число.")};
        // A separator needs a digit on at least one side: "5." and ".5" are read in shown(), while
        // the point alone is no number.
        QTest::newRow("mean separator only")
            << writeResultFile(dir_, QStringLiteral("mean-point.krp"), withLine(Typical, MeanLineIndex, QStringLiteral(".")))
            << QStringList{QStringLiteral("в строке 9 стоит \".\", а ожидалось число.")};
        QTest::newRow("deviation empty")
            << writeResultFile(dir_, QStringLiteral("deviation-empty.krp"), withLine(Typical, DeviationLineIndex, QString()))
            << QStringList{QStringLiteral("в строке 10 стоит \"\", а ожидалось число.")};
        QTest::newRow("deviation with both marks")
            << writeResultFile(dir_, QStringLiteral("both-marks-deviation.krp"), withLine(Typical, DeviationLineIndex, QStringLiteral("1,4.9")))
            << QStringList{QStringLiteral("в строке 10 стоит \"1,4.9\", а ожидалось число.")};
        // The fault is in the last interval row, after mean, deviation and seven good rows. A load
        // that filled the window while still reading would have changed it by then, and the
        // comparison in refused() would show it.
        QTest::newRow("last errors count not an integer")
            << writeResultFile(dir_, QStringLiteral("errors-word.krp"), withLine(Typical, FirstIntervalRowLineIndex + 7, QStringLiteral("  8     39      x")))
            << QStringList{QStringLiteral("в строке 22"), QStringLiteral("с 11-го по 17-й")};
        QTest::newRow("nothing but a line")
            << writeResultFile(dir_, QStringLiteral("one-line.krp"), QStringList{QStringLiteral("Методика")})
            << QStringList{QStringLiteral("в строке 9 стоит \"\"")};
    }
    // Takes the shown state before and after the open and expects both to be equal, then checks
    // the one message. The state is compared first, so a result that was touched is reported even
    // where the message is wrong too.
    void refused()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, told);
        LoadedWindows windows(typical_);
        // The first load must have gone well. Otherwise its message would be counted below and the
        // state compared would be that of an empty window.
        QVERIFY(windows.dialogs.failures.empty());
        const QStringList before = shownState(windows.mainWindow);

        windows.open(path);

        QCOMPARE(shownState(windows.mainWindow), before);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(windows.dialogs.failures.size(), 1u);
        const AnsweringDialogs::Failure &failure = windows.dialogs.failures.front();
        QCOMPARE(failure.title, windows.mainWindow.windowTitle());
        // The override cursor checked above is the state after open() has returned. This is what
        // was noted with the failure itself, so a pointer still busy behind the message is found
        // as well.
        QVERIFY(!failure.pointerBusy);
        // The message must name the path just as the dialog gave it, in quotes, including for the
        // folder and the missing file.
        QVERIFY2(failure.text.contains(QStringLiteral("Файл \"%1\"").arg(path)), qPrintable(failure.text));
        for (const QString &part : told)
            QVERIFY2(failure.text.contains(part), qPrintable(failure.text + QStringLiteral("\nlacks: ") + part));
    }

private:
    // Holds every file the rows write and is removed with its content when the test object goes.
    // The paths below point into it.
    QTemporaryDir dir_;
    QString typical_;
    QString fifo_;
    // Used for a row only if the current user really cannot read it, since the permissions set in
    // initTestCase() do not stop a superuser.
    QString unreadable_;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so moc's output has
// to be included here, after the class, or its meta-object would be missing at link time.
QTEST_MAIN(TestWindowLoad)
#include "tst_window_load.moc"
