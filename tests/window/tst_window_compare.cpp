// "Compare" through the main window's dialog seam: two to seven files chosen, a file that cannot
// be shown named with its reason while the others are compared, a choice of too few or too many
// refused, the results in the order of their test dates, the main window's result untouched; the
// comparison window's table, keys, accessible children, Escape, both saves and its print; files
// named in Windows-1251 bytes.
#include "AnyNameFolder.h"
#include "GifReader.h"
#include "Poppler.h"
#include "PictureCompare.h"
#include "ResultFiles.h"
#include "WindowFixture.h"

#include "CompareCommand.h"
#include "CompareReport.h"
#include "DocumentPdf.h"
#include "ResultFigures.h"
#include "ResultShape.h"
#include "ChartAccessibleFactory.h"
#include "TerminalText.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QtTest>

namespace {

// Deliberately not in date order: the stems inside date them 8, 1 and 3 December, so a comparison
// has to show them as typical, many-errors, falling. Tests that index the written files use this
// order, where files[1] is typical.
const QStringList Samples{QStringLiteral("falling"), QStringLiteral("typical"), QStringLiteral("many-errors")};

// The main window with About confirmed and, in `dir`, the samples written as result files.
struct CompareFixture : WindowFixture {
    QTemporaryDir dir;
    // Writes each sample under its own name and returns the paths in the order given, which then
    // stands for the order of choice in the dialog.
    QStringList paths(const QStringList &samples)
    {
        QStringList out;
        for (const QString &sample : samples)
            out += writeResultFile(dir, sample + QStringLiteral(".krp"), sampleLines(sample));
        return out;
    }
    // "Compare", its dialog answered with `files`.
    CompareWindow *compare(const QStringList &files)
    {
        // The answer has to be queued before the action is triggered, because the dialog is
        // answered during the trigger. The action must also be enabled, hence confirmAbout() or a
        // loaded result first: triggering a disabled action does nothing. The returned window is
        // null when the choice was refused.
        dialogs.openManyAnswers.push_back(files);
        mainWindow.action(MainCommand::Compare)->trigger();
        return mainWindow.compareWindow();
    }
};

// The names in the order the chart holds its results, which is how the tests observe the sorting.
QStringList legendOf(const CompareWindow &window)
{
    QStringList names;
    for (const ComparedSeries &series : chartOf(window)->content().results)
        names += series.name;
    return names;
}

} // namespace

// Each test builds its own CompareFixture, queues the answers its dialogs will give, triggers
// "Compare" and then reads the outcome from the window, its report and the dialogs' records of
// what was shown. The slots share only what initTestCase() sets up: the accessible factory, the
// two environment variables and the settings folder. The tests that compare whole PDFs byte for
// byte depend on the fixed moment of writing set there.
class TestWindowCompare : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to precede the first query for a chart's accessible interface, as Qt keeps the
        // interface it has once created for an object.
        installChartAccessibleFactory();
        // The same report gives the same bytes only at a fixed moment of writing.
        qputenv("SOURCE_DATE_EPOCH", "1798675200");
        // The report's fields, asked for by the comparison's reports, remembered in a folder of the test's own.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }
    void enabledWithData();
    void inTestDateOrder();
    void undatedStemsKeepTheChosenOrder();
    void failingFileAmongThree();
    void countsRefused_data();
    void countsRefused();
    void mainWindowResultUntouched();
    void tableShowsTheFigures();
    void whoIsCompared_data();
    void whoIsCompared();
    void keysWalkThePoints();
    void accessibleChildren();
    void oneWindowAtATimeAndEscapeCloses();
    void savesProposeNamesInResults();
    void neverSavesOverAComparedFile();
    void printsTheComparisonReport();
    void reportsCarryTheRunsFields();
    void windows1251NamesCompared();

private:
    // A member rather than a local of initTestCase(), because the folder must exist as long as
    // XDG_CONFIG_HOME points to it. Fields remembered by one test can therefore be found by a
    // later one.
    QTemporaryDir config_;
};

void TestWindowCompare::enabledWithData()
{
    CompareFixture fixture;
    QVERIFY(!fixture.mainWindow.action(MainCommand::Compare)->isEnabled());
    QCOMPARE(fixture.mainWindow.action(MainCommand::Compare)->text(), QStringLiteral("&Compare"));
    // After "Save" in the menu bar.
    const QList<QAction *> entries = fixture.mainWindow.menuBar()->actions();
    // indexOf() gives -1 for an entry that is not there, so a menu bar lacking "Compare" fails
    // this check too.
    QVERIFY(entries.indexOf(fixture.mainWindow.action(MainCommand::Compare)) > entries.indexOf(fixture.mainWindow.action(MainCommand::Save)));
    fixture.confirmAbout();
    QVERIFY(fixture.mainWindow.action(MainCommand::Compare)->isEnabled());
    QCOMPARE(fixture.mainWindow.action(MainCommand::Data)->isEnabled(), fixture.mainWindow.action(MainCommand::Compare)->isEnabled());
}

void TestWindowCompare::inTestDateOrder()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    CompareWindow *window = fixture.compare(fixture.paths(Samples));
    QVERIFY(window);
    QVERIFY(fixture.dialogs.failures.empty());
    QCOMPARE(fixture.dialogs.openManyShown.size(), std::size_t(1));
    QCOMPARE(fixture.dialogs.openManyShown.front().initialFolder, fixture.mainWindow.folders().data);
    // The legend carries the export stems written inside the files, not the file names: falling
    // was chosen first but comes last with its date of 8 December.
    QCOMPARE(legendOf(*window), (QStringList{QStringLiteral("P0412_2026-12-01"), QStringLiteral("P0587_2026-12-03"),
                                             QStringLiteral("P0633_2026-12-08")}));
    // Results of different subjects each name theirs in a foot line of its own.
    QCOMPARE(chartOf(*window)->content().footLines,
             (QStringList{QStringLiteral("Испытуемый: код П-0412, мужчина, 34 года"),
                          QStringLiteral("Испытуемый: код П-0587, женщина, 52 года"),
                          QStringLiteral("Испытуемый: код П-0633, мужчина, 67 лет")}));
    // A separate window that is not modal, so the main window stays usable beside it.
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
}

void TestWindowCompare::undatedStemsKeepTheChosenOrder()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    // The dated result is chosen first and the undated one second. If a stem without a date were
    // sorted as the earliest, the two would change places.
    QStringList files = fixture.paths({QStringLiteral("falling")});
    files += writeResultFile(fixture.dir, QStringLiteral("undated.krp"),
                             withLine(sampleLines(QStringLiteral("typical")), ExportStemLineIndex, QStringLiteral("P0412 second")));
    CompareWindow *window = fixture.compare(files);
    QVERIFY(window);
    QCOMPARE(legendOf(*window), (QStringList{QStringLiteral("P0633_2026-12-08"), QStringLiteral("P0412 second")}));
}

void TestWindowCompare::failingFileAmongThree()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    QStringList files = fixture.paths({QStringLiteral("typical"), QStringLiteral("falling")});
    const QString broken = writeResultFile(fixture.dir, QStringLiteral("broken.krp"),
                                           withLine(sampleLines(QStringLiteral("typical")), MeanLineIndex, QStringLiteral("много")));
    // Put between the good files, so that reading has to go on after a failure. Two results
    // remain, just enough for a comparison.
    files.insert(1, broken);
    CompareWindow *window = fixture.compare(files);
    QVERIFY(window);
    QCOMPARE(legendOf(*window), (QStringList{QStringLiteral("P0412_2026-12-01"), QStringLiteral("P0633_2026-12-08")}));
    QCOMPARE(fixture.dialogs.failures.size(), std::size_t(1));
    const QString text = fixture.dialogs.failures.front().text;
    // The message is the one "Data" gives for the file, and says that the others are compared.
    const auto read = readResult(broken, '.');
    // readResult() gives either a result or the text of the reason; the text is needed here as the
    // expected start of the message.
    QVERIFY(std::holds_alternative<QString>(read));
    QVERIFY2(text.startsWith(std::get<QString>(read)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("broken.krp")));
    QVERIFY(text.contains(QStringLiteral("Сравниваются остальные результаты: 2.")));
    // The message must not come up while the busy pointer is still on.
    QVERIFY(!fixture.dialogs.failures.front().pointerBusy);
}

void TestWindowCompare::countsRefused_data()
{
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("broken");
    QTest::addColumn<QString>("message");
    QTest::newRow("eight") << 8 << 0 << QStringLiteral("Сравнить можно от 2 до 7 результатов, а выбрано 8.");
    QTest::newRow("one") << 1 << 0 << QStringLiteral("Сравнить можно от 2 до 7 результатов, а выбрано 1.");
    // The count is taken after reading: two files are chosen, but one cannot be shown, so the
    // message speaks of 1.
    QTest::newRow("two, one of them broken") << 1 << 1 << QStringLiteral("Сравнить можно от 2 до 7 результатов, а выбрано 1.");
}

void TestWindowCompare::countsRefused()
{
    QFETCH(int, good);
    QFETCH(int, broken);
    QFETCH(QString, message);
    CompareFixture fixture;
    fixture.confirmAbout();
    QStringList files;
    // The copies have the same content and differ only in name, r0.krp to r7.krp for eight, so
    // nothing but their number can be the cause of the refusal.
    for (int i = 0; i < good; ++i)
        files += writeResultFile(fixture.dir, QStringLiteral("r%1.krp").arg(i), sampleLines(QStringLiteral("typical")));
    for (int i = 0; i < broken; ++i)
        files += writeResultFile(fixture.dir, QStringLiteral("b%1.krp").arg(i), {QStringLiteral("x")});
    QVERIFY(!fixture.compare(files));
    QCOMPARE(fixture.dialogs.failures.size(), std::size_t(1));
    // Compared by its end, because the reason for a broken file may stand before the sentence
    // about the count. Both arrive in a single message, as the size check above requires.
    QVERIFY2(fixture.dialogs.failures.front().text.endsWith(message), qPrintable(fixture.dialogs.failures.front().text));
    // Looks among the children as well, so that a window created and then left hidden would be
    // noticed.
    QVERIFY(fixture.mainWindow.findChildren<CompareWindow *>().isEmpty());
}

void TestWindowCompare::mainWindowResultUntouched()
{
    CompareFixture fixture;
    const QString shown = fixture.paths({QStringLiteral("comma")}).front();
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale prior;
    QLocale::setDefault(QLocale(QLocale::Russian));
    QEvent change(QEvent::LocaleChange);
    // The window learns of the new default through this event, which has to reach it before the
    // load: the comma sample has decimal commas and is read under a comma locale.
    QCoreApplication::sendEvent(&fixture.mainWindow, &change);
    fixture.load(shown);
    // Held by value, so that it still describes the chart as it was before the comparison.
    const ChartContent chart = chartOf(fixture.mainWindow)->content();
    const QString analysis = analysisTextOf(fixture.mainWindow)->toPlainText();
    const QString stem = fixture.mainWindow.exportStem();
    QLocale::setDefault(prior);
    // The locale is back before "Compare" runs, so the comparison works under the same default as
    // in the other tests while the loaded result stays in the window.
    QCoreApplication::sendEvent(&fixture.mainWindow, &change);

    QVERIFY(fixture.compare(fixture.paths(Samples)));
    QCOMPARE(chartOf(fixture.mainWindow)->content().titleLines, chart.titleLines);
    QCOMPARE(chartOf(fixture.mainWindow)->content().series[Series::Solved].size(), chart.series[Series::Solved].size());
    // The sizes were found equal just above, and QCOMPARE leaves the test when they differ, so the
    // index is valid in both series.
    for (std::size_t i = 0; i < chart.series[Series::Solved].size(); ++i)
        QCOMPARE(chartOf(fixture.mainWindow)->content().series[Series::Solved][i].y, chart.series[Series::Solved][i].y);
    QCOMPARE(analysisTextOf(fixture.mainWindow)->toPlainText(), analysis);
    QCOMPARE(fixture.mainWindow.exportStem(), stem);
}

void TestWindowCompare::tableShowsTheFigures()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    const QStringList files = fixture.paths(Samples);
    CompareWindow *window = fixture.compare(files);
    QVERIFY(window);
    const QTableWidget &table = *partOf<QTableWidget>(*window, "table");
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 9);
    QCOMPARE(table.horizontalHeaderItem(8)->text(), QStringLiteral("Дата\nфайла"));
    // Row 0 is the earliest result, typical, which is files[1] in the order chosen.
    QCOMPARE(table.item(0, 8)->text(), QFileInfo(files[1]).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    // Rows in date order: typical, many-errors, falling; numbers with the results' decimal comma
    // whatever the user's locale.
    const QList<QStringList> expected{
        {QStringLiteral("P0412_2026-12-01"), QStringLiteral("318"), QStringLiteral("5"), QStringLiteral("39,75"),
         QStringLiteral("1,49"), QStringLiteral("38"), QStringLiteral("42"), QStringLiteral("-0,0952")},
        {QStringLiteral("P0587_2026-12-03"), QStringLiteral("245 (\u221273)"), QStringLiteral("44 (+39)")},
        {QStringLiteral("P0633_2026-12-08"), QStringLiteral("96 (\u2212222)"), QStringLiteral("10 (+5)")},
    };
    // The expected rows differ in length: the first gives eight columns, the others three. From
    // the second row on, a cell holds the value and its difference from the first row: 245 is 73
    // less than 318, and 44 is 39 more than 5.
    for (int row = 0; row < int(expected.size()); ++row)
        for (int column = 0; column < expected[row].size(); ++column)
            QCOMPARE(table.item(row, column)->text(), expected[row][column]);
    // Then every cell is held against the report's own rows, so that the window and what is saved
    // or printed show the same text.
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            QCOMPARE(table.item(row, column)->text(), window->report().tableRows[std::size_t(row)][column]);
}

void TestWindowCompare::whoIsCompared_data()
{
    QTest::addColumn<QStringList>("subjects");   // of each file, in the order chosen
    QTest::addColumn<QStringList>("stems");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QStringList>("names");      // in the legend and the table, in date order
    const QString one = QStringLiteral("Испытуемый: код П-0412, мужчина, 34 года");
    const QString other = QStringLiteral("Испытуемый: код П-0633, мужчина, 67 лет");
    // The dates cross a year's end: 1 December 2026 comes before 12 January and 2 March 2027, an
    // order that comparing months without years would miss.
    QTest::newRow("one subject") << QStringList{one, one, one}
                                 << QStringList{"P0412_2027-03-02", "P0412_2026-12-01", "P0412_2027-01-12"} << false
                                 << QStringList{"P0412_2026-12-01", "P0412_2027-01-12", "P0412_2027-03-02"};
    QTest::newRow("two subjects") << QStringList{one, other, one}
                                  << QStringList{"P0412_2026-12-01", "P0633_2026-12-08", "P0412_2027-01-12"} << true
                                  << QStringList{"P0412_2026-12-01", "P0633_2026-12-08", "P0412_2027-01-12"};
    // Files 0 and 1 share a stem, so both get their file name added; the third is already unique
    // and keeps its plain stem.
    QTest::newRow("same stems told apart") << QStringList{one, one, one}
                                           << QStringList{"P0412_2026-12-01", "P0412_2026-12-01", "P0412_2027-01-12"} << false
                                           << QStringList{"P0412_2026-12-01 (0.krp)", "P0412_2026-12-01 (1.krp)", "P0412_2027-01-12"};
}

void TestWindowCompare::whoIsCompared()
{
    QFETCH(QStringList, subjects);
    QFETCH(QStringList, stems);
    QFETCH(bool, notice);
    QFETCH(QStringList, names);
    CompareFixture fixture;
    fixture.confirmAbout();
    QStringList files;
    for (qsizetype i = 0; i < subjects.size(); ++i) {
        // Subject and stem are replaced one after the other in the same lines, so each file
        // differs from typical in just these two. The file names 0.krp, 1.krp and so on are the
        // ones the "same stems" row expects in brackets.
        QStringList lines = withLine(sampleLines(QStringLiteral("typical")), SubjectLineIndex, subjects[i]);
        files += writeResultFile(fixture.dir, QStringLiteral("%1.krp").arg(i), withLine(lines, ExportStemLineIndex, stems[i]));
    }
    CompareWindow *window = fixture.compare(files);
    QVERIFY(window);
    // isHidden() tells whether the label itself was hidden, whatever the state of the windows
    // around it.
    QCOMPARE(!partOf<QLabel>(*window, "subjectsNotice")->isHidden(), notice);
    QCOMPARE(window->report().heading.contains(QStringLiteral("Сравниваются результаты разных испытуемых")), notice);
    QCOMPARE(legendOf(*window), names);
    const QTableWidget &table = *partOf<QTableWidget>(*window, "table");
    for (int row = 0; row < table.rowCount(); ++row)
        QCOMPARE(table.item(row, 0)->text(), names[row]);
    // The label under test names the result that the differences are counted from: the first by
    // date, not the first chosen.
    const QString basis = partOf<QLabel>(*window, "basisLabel")->text();
    QVERIFY2(basis.contains(names.front()) && basis.contains(QStringLiteral("от первого по дате")), qPrintable(basis));
    // The exports are named after the first result's stem alone.
    fixture.dialogs.saveAnswers.push_back(QString());
    window->savePdf();
    const QString proposed = QFileInfo(fixture.dialogs.saveShown.back().fileName).fileName();
    // The part before the first space drops an added file name: "P0412_2026-12-01 (0.krp)" gives
    // "P0412_2026-12-01 Krepelin compare.pdf".
    QCOMPARE(proposed, names.front().section(u' ', 0, 0) + QStringLiteral(" Krepelin compare.pdf"));
}

void TestWindowCompare::keysWalkThePoints()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    CompareWindow *window = fixture.compare(fixture.paths(Samples));
    QVERIFY(window);
    CompareChart &chart = *chartOf(*window);
    QVERIFY(!chart.selected());
    // Nothing is selected at first, so the first Right only enters the chart at interval 0 of
    // result 0. Two more reach interval 2, two Downs reach result 2, and Left goes back to
    // interval 1, which is {2, 1} counted from 0.
    for (const int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(&chart, Qt::Key(key));
    QCOMPARE(chart.selected(), (ComparedPoint{2, 1}));
    // falling: 2nd interval.
    const QString text = QStringLiteral("P0633_2026-12-08, интервал 2: решено 21, ошибок 2");
    QCOMPARE(partOf<QLabel>(*window, "pointLabel")->text(), text);
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(interface);
    // The description a screen reader gets has to follow the selection with the same words as the
    // label.
    QCOMPARE(interface->text(QAccessible::Description), text);
}

void TestWindowCompare::accessibleChildren()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    CompareWindow *window = fixture.compare(fixture.paths(Samples));
    QVERIFY(window);
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(chartOf(*window));
    QVERIFY(interface);
    QCOMPARE(interface->role(), QAccessible::Chart);
    QCOMPARE(interface->text(QAccessible::Name), chartOf(*window)->content().titleLines.front());
    QCOMPARE(interface->childCount(), 3);
    // The tree is chart, result, interval. Each level is checked in both directions, child to
    // parent and index to child, since assistive tools walk it either way.
    for (int result = 0; result < 3; ++result) {
        QAccessibleInterface *child = interface->child(result);
        QVERIFY(child);
        QCOMPARE(child->text(QAccessible::Name), chartOf(*window)->content().results[std::size_t(result)].name);
        QCOMPARE(child->parent(), interface);
        QCOMPARE(interface->indexOfChild(child), result);
        QCOMPARE(child->childCount(), 8);
        for (int k = 0; k < 8; ++k) {
            QAccessibleInterface *interval = child->child(k);
            QVERIFY(interval);
            QCOMPARE(interval->parent(), child);
            QCOMPARE(child->indexOfChild(interval), k);
            QVERIFY(interval->text(QAccessible::Name).startsWith(QStringLiteral("Интервал %1: решено ").arg(k + 1)));
        }
    }
    QCOMPARE(interface->child(0)->child(0)->text(QAccessible::Name), QStringLiteral("Интервал 1: решено 38, ошибок 1"));
    // Each interval lies where its marker is drawn.
    QAccessibleInterface *third = interface->child(2)->child(5);
    // Accessible rectangles are in screen coordinates while the layout gives the chart's own,
    // hence mapToGlobal(). The point is the sixth interval of the third result.
    QCOMPARE(third->rect().center(), chartOf(*window)->mapToGlobal(chartOf(*window)->layout().pixelOf(chartOf(*window)->content(), 2, 5)));
    // The hit test has to return the interval itself, not the result that lies between it and the
    // chart.
    QCOMPARE(interface->childAt(third->rect().center().x(), third->rect().center().y()), third);
    // An index past the last result gives null.
    QVERIFY(!interface->child(3));
}

void TestWindowCompare::oneWindowAtATimeAndEscapeCloses()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    const QStringList files = fixture.paths(Samples);
    // A QPointer turns null when its window is deleted, which is how the test sees the first
    // window go without touching freed memory.
    QPointer<CompareWindow> first = fixture.compare(files);
    QVERIFY(first);
    QPointer<CompareWindow> second = fixture.compare(files.mid(0, 2));
    QVERIFY(second);
    // Polled, because the old window may be deleted only once events are processed.
    QTRY_VERIFY(!first);
    QCOMPARE(fixture.mainWindow.findChildren<CompareWindow *>().size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(second.data()));
    second->activateWindow();
    QTest::keyClick(second.data(), Qt::Key_Escape);
    QTRY_VERIFY(!second);
    QVERIFY(!fixture.mainWindow.compareWindow());
}

void TestWindowCompare::savesProposeNamesInResults()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    CompareWindow *window = fixture.compare(fixture.paths(Samples));
    QVERIFY(window);
    const QString pdf = fixture.dir.filePath(QStringLiteral("compare.pdf"));
    fixture.dialogs.saveAnswers.push_back(pdf);
    partOf<QPushButton>(*window, "savePdfButton")->click();
    // Given without an extension on purpose; the picture is read back below from the name with
    // ".gif" added.
    const QString gif = fixture.dir.filePath(QStringLiteral("compare"));
    fixture.dialogs.saveAnswers.push_back(gif);
    partOf<QPushButton>(*window, "saveGifButton")->click();
    QVERIFY(fixture.dialogs.failures.empty());

    QCOMPARE(fixture.dialogs.saveShown.size(), std::size_t(2));
    QCOMPARE(fixture.dialogs.saveShown[0].fileName, fixture.mainWindow.folders().results + QStringLiteral("/P0412_2026-12-01 Krepelin compare.pdf"));
    QCOMPARE(fixture.dialogs.saveShown[1].fileName, fixture.mainWindow.folders().results + QStringLiteral("/P0412_2026-12-01 Krepelin compare.gif"));
    // Whole files can be compared only because SOURCE_DATE_EPOCH fixes the moment of writing.
    QCOMPARE(contentOf(pdf), comparePdf(window->report()));
    QVERIFY(contentOf(pdf).startsWith("%PDF"));
    // The chart drawn, through the palette of the chart's own pictures; ".gif" appended.
    const QImage decoded = decodedGif(contentOf(gif + QStringLiteral(".gif")));
    // A GIF frame holds at most 256 colours, so the expected picture goes through the palette too;
    // against the raw drawing, colours lost to it would count as differences.
    const QString differs = whereDiffers(decoded, throughPalette(compareChartPicture(window->report().chart)));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestWindowCompare::neverSavesOverAComparedFile()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    QStringList files = fixture.paths({QStringLiteral("typical"), QStringLiteral("falling")});
    // A file that cannot be shown is still one of those chosen.
    files += writeResultFile(fixture.dir, QStringLiteral("broken.gif"), {QStringLiteral("x")});
    CompareWindow *window = fixture.compare(files);
    QVERIFY(window);
    // The comparison has already reported the broken file; without this the count of refusals
    // below would be 3.
    fixture.dialogs.failures.clear();
    const QByteArray before = contentOf(files[2]);
    fixture.dialogs.saveAnswers.push_back(files[0]);
    partOf<QPushButton>(*window, "savePdfButton")->click();
    // This name already ends in ".gif", so the answer means exactly the chosen file.
    fixture.dialogs.saveAnswers.push_back(files[2]);
    partOf<QPushButton>(*window, "saveGifButton")->click();
    QCOMPARE(fixture.dialogs.failures.size(), std::size_t(2));
    for (const auto &failure : fixture.dialogs.failures)
        QVERIFY2(failure.text.contains(QStringLiteral("один из сравниваемых файлов")), qPrintable(failure.text));
    // A refusal alone is not enough: the files must also hold the same bytes as before.
    QCOMPARE(contentOf(files[0]), resultFileBytes(sampleLines(QStringLiteral("typical"))));
    QCOMPARE(contentOf(files[2]), before);
}

// main() can stand before the remaining tests, because Qt Test finds them through the class
// declaration and runs them in the order declared there.
QTEST_MAIN(TestWindowCompare)
// The comparison prints its own report on the run's printer: here the preview's print to a file,
// which is the comparison's PDF on the printer's page layout.
void TestWindowCompare::printsTheComparisonReport()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    CompareWindow *window = fixture.compare(fixture.paths(Samples));
    QVERIFY(window);
    const QString path = fixture.dir.filePath(QStringLiteral("printed.pdf"));
    QPageLayout layout;
    QString proposed;
    QString jobName;
    // Stands in for the user in the preview. It first notes the file and job names the window gave
    // the printer, and only then overwrites the file name with the test's own.
    fixture.dialogs.previewPrint = [&](QPrinter &printer) {
        proposed = printer.outputFileName();
        jobName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Read after the page size is set, so that the expected PDF is laid out on the same Letter
        // page as the printed one.
        layout = printer.pageLayout();
        return true;
    };
    partOf<QPushButton>(*window, "previewButton")->click();
    QCOMPARE(fixture.dialogs.previewShown, 1);
    QVERIFY(fixture.dialogs.failures.empty());
    QCOMPARE(contentOf(path), documentPdf(compareDocument(window->report()), layout));
    QVERIFY(fixture.dialogs.saveShown.empty());
    // Named after the name "Save as PDF" proposes, which "Print to file" proposes too.
    QCOMPARE(proposed, fixture.mainWindow.folders().results + QStringLiteral("/P0412_2026-12-01 Krepelin compare.pdf"));
    QCOMPARE(jobName, QStringLiteral("P0412_2026-12-01 Krepelin compare"));
}

// The comparison's reports carry the report's fields of the run, asked for before every save,
// print and preview, filled in with the last answer; a cancelled question writes and prints nothing.
void TestWindowCompare::reportsCarryTheRunsFields()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    CompareWindow *window = fixture.compare(fixture.paths(Samples));
    QVERIFY(window);
    const ReportFields given{QStringLiteral("ПНД № 3"), QStringLiteral("Иванова А. П."), QStringLiteral("Внимание в норме.")};
    // One answer for each question to come, in order: the PDF gets the fields, then the preview
    // and the print are cancelled.
    fixture.dialogs.fieldsAnswers = {ReportFieldsAnswer{given, false}, std::nullopt, std::nullopt};
    const QString pdf = fixture.dir.filePath(QStringLiteral("compare.pdf"));
    fixture.dialogs.saveAnswers.push_back(pdf);
    partOf<QPushButton>(*window, "savePdfButton")->click();
    QVERIFY(fixture.dialogs.failures.empty());
    QCOMPARE(window->report().fields, given);
    QStringList lines;
    // Extracted PDF text can carry extra spaces between words, so each line is simplified before
    // whole lines are looked up.
    for (const QString &line : pdfText(pdf).split(u'\n'))
        lines += line.simplified();
    for (const QString &expected : {QStringLiteral("Организация: ПНД № 3"), QStringLiteral("Психолог: Иванова А. П."),
                                    QStringLiteral("Внимание в норме.")})
        QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));

    partOf<QPushButton>(*window, "previewButton")->click();
    partOf<QPushButton>(*window, "printButton")->click();
    QCOMPARE(fixture.dialogs.previewShown, 0);
    QCOMPARE(fixture.dialogs.printShown, 0);
    // Still only the PDF's save: the cancelled questions led to no further file dialog.
    QCOMPARE(fixture.dialogs.saveShown.size(), std::size_t(1));
    QCOMPARE(fixture.dialogs.fieldsShown.size(), std::size_t(3));
    // The second question is shown already filled in with the answer to the first.
    QCOMPARE(fixture.dialogs.fieldsShown[1].fields, given);
}

// Files named in Windows-1251 bytes are compared, and named with those bytes written out: in the
// comparison's list of files and in the message about one that cannot be shown.
void TestWindowCompare::windows1251NamesCompared()
{
    CompareFixture fixture;
    fixture.confirmAbout();
    AnyNameFolder dir;
    const QString named = writeBytes(dir.pathOfBytes(Windows1251FileName), resultFileBytes(sampleLines(QStringLiteral("falling"))));
    // An empty file, so it cannot be shown and its name has to appear in the message. Two good
    // files remain beside it, enough for the comparison to open.
    const QString broken = writeBytes(dir.pathOfBytes("\xCF\xF3\xF1\xF2\xEE\xE9.krp"), QByteArray());
    CompareWindow *window = fixture.compare(fixture.paths({QStringLiteral("typical")}) + QStringList{named, broken});
    QVERIFY(window);
    QCOMPARE(window->report().sources, (QStringList{QStringLiteral("typical.krp"), Windows1251FileNameShown}));
    QCOMPARE(fixture.dialogs.failures.size(), std::size_t(1));
    // The doubled backslashes make the expected text spell the bytes out as characters. The folder
    // goes through terminalText() as well, because the message shows the whole path in that form.
    QVERIFY2(fixture.dialogs.failures.front().text.startsWith(
                 QStringLiteral("Файл \"%1/\\xCF\\xF3\\xF1\\xF2\\xEE\\xE9.krp\" ").arg(terminalText(dir.path()))),
             qPrintable(fixture.dialogs.failures.front().text));
}

#include "tst_window_compare.moc"
