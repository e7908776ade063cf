// The windows for keyboard and screen-reader users: the keys over the chart's intervals against
// the bottom-axis title and its repaints, the mark of the selected interval while the chart has
// the focus, a chart the keyboard never touched painting the pixels it always painted, and the
// names that assistive technology reads for the windows' parts.
#include "ChartFixture.h"
#include "GifReader.h"
#include "PaintCounter.h"
#include "PictureCompare.h"
#include "ReferencePicture.h"
#include "ResultFiles.h"
#include "WindowFixture.h"
#include "ChartAccessibleFactory.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The drawings of the samples' charts as they were before the chart answered the keyboard.
const QString ReferenceFolder = QStringLiteral(TALLYSCOPE_REFERENCE_PICTURES);

// The locale each sample is read under: a sample with decimal commas needs a comma locale.
QLocale localeFor(const QString &sample)
{
    // Chosen by base name alone; other samples get the C locale that init() also sets.
    return sample == QStringLiteral("comma") ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
}

// The main window shown with the typical chart result, active, the chart focused.
struct KeyboardWindow : WindowFixture {
    // Adds the result straight to the chart, with no file and no About window. A wait that fails
    // ends the whole run through qFatal, because a constructor cannot tell its test that the
    // window is not ready.
    KeyboardWindow()
    {
        addResult(chart, TypicalResult);
        workPanelOf(mainWindow)->show();
        mainWindow.show();
        mainWindow.activateWindow();
        if (!QTest::qWaitForWindowActive(&mainWindow))
            qFatal("the main window never became active");
        chart.setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([this] { return chart.hasFocus() && !chart.plotRect().isEmpty(); }))
            qFatal("the chart was never painted with the focus");
    }
    // Bound after the WindowFixture base is built and before the constructor's body runs, so that
    // body may already use it.
    ResultChart &chart = *chartOf(mainWindow);

    void press(const QList<int> &keys)
    {
        for (const int key : keys)
            QTest::keyClick(&chart, Qt::Key(key));
    }
};

// An object without an interface gives a readable text instead of a null pointer being followed.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// The name of the menu bar's entry for `action`.
QString menuEntryName(QMenuBar *bar, QAction *action)
{
    // Entries are matched by the action behind them, not by their text, so a wrong name shows up
    // in the comparison instead of as a missing entry.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->object() == action)
            return accessible->child(i)->text(QAccessible::Name);
    }
    return QStringLiteral("(no entry)");
}

} // namespace

class TestWindowAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Installed before the first chart exists: Qt keeps the interface it once made for an object,
    // so a later factory would not replace it.
    void initTestCase() { installChartAccessibleFactory(); }
    // Runs before each data row as well, which undoes the comma locale that a sample row may have
    // set.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    void untouchedChartPaintsAsBefore_data();
    void untouchedChartPaintsAsBefore();
    void keysShowLabels_data();
    void keysShowLabels();
    void walkOverTheEightIntervals();
    void focusElsewhereKeepsTheTitleAndDropsTheMark();
    void pointerTakesOver();
    void savedChartHasTheMark();
    void mainWindowPartsAreNamed();
    void everyPartOfTheAboutWindowIsNamed();

private:
    // Shared by all tests of the run, so file names in it must differ: the samples use their own
    // names with .krp, the saved chart marked.gif.
    QTemporaryDir dir_;
};

void TestWindowAccessibility::untouchedChartPaintsAsBefore_data()
{
    QTest::addColumn<QString>("sample");
    // The pattern also catches CMakeLists.txt, which is no sample and is dropped by its base name
    // below.
    const QStringList samples = QDir(QStringLiteral(TALLYSCOPE_EXAMPLES)).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString &file : samples) {
        const QString sample = QFileInfo(file).completeBaseName();
        if (sample != QStringLiteral("CMakeLists"))
            QTest::newRow(qPrintable(sample)) << sample;
    }
}

void TestWindowAccessibility::untouchedChartPaintsAsBefore()
{
    QFETCH(QString, sample);
    // Must come before the sample is loaded, since numbers are read under the default locale.
    QLocale::setDefault(localeFor(sample));
    WindowFixture windows;
    const QString shown = windows.showLoaded(writeResultFile(dir_, sample + QStringLiteral(".krp"), sampleLines(sample)));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    // The chart is drawn with no key pressed on it, so a selection mark or a changed title would
    // show as a difference. An empty text means that the pictures agree.
    const QString differs = differenceFromReference(drawingOf(*chartOf(windows.mainWindow)),
                                                    ReferenceFolder + QLatin1Char('/') + sample + QStringLiteral(".png"),
                                                    QStringLiteral("tallyscope-chart-%1.png").arg(sample));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// Bars count from 1 to 8. With nothing selected, Right starts at 1 and Left at 8; at either end
// the selection stays instead of wrapping. A bar without a label empties the title, whereas Up,
// which selects nothing, leaves the usual axis title.
void TestWindowAccessibility::keysShowLabels_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("title");

    QTest::newRow("Right: the first") << QList<int>{Qt::Key_Right} << barLabel(1);
    QTest::newRow("Left: the last") << QList<int>{Qt::Key_Left} << barLabel(8);
    QTest::newRow("End") << QList<int>{Qt::Key_End} << barLabel(8);
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << barLabel(1);
    QTest::newRow("End, Left") << QList<int>{Qt::Key_End, Qt::Key_Left} << barLabel(7);
    QTest::newRow("Right past the last") << QList<int>{Qt::Key_End, Qt::Key_Right} << barLabel(8);
    QTest::newRow("Left past the first") << QList<int>{Qt::Key_Home, Qt::Key_Left} << barLabel(1);
    QTest::newRow("a bar without label") << QList<int>{Qt::Key_Home, Qt::Key_Right} << QString();
    QTest::newRow("Up selects nothing") << QList<int>{Qt::Key_Up} << IntervalAxisTitle;
}

void TestWindowAccessibility::keysShowLabels()
{
    QFETCH(QList<int>, keys);
    // A new window for each row, so the keys start with no interval selected.
    KeyboardWindow window;
    window.press(keys);
    QTEST(window.chart.bottomAxisTitle(), "title");
}

void TestWindowAccessibility::walkOverTheEightIntervals()
{
    KeyboardWindow window;
    ResultChart &chart = window.chart;
    const QRect whole(QPoint(0, 0), chart.size());
    // Paints still pending from showing and focusing are let through first, or they would be
    // counted in the first step.
    QCoreApplication::processEvents();
    for (int k = 1; k <= 8; ++k) {
        const QString before = chart.bottomAxisTitle();
        PaintCounter paints(chart);
        QTest::keyClick(&chart, Qt::Key_Right);
        QCOMPARE(chart.bottomAxisTitle(), barLabel(k));
        // Waits for the first paint, then handles the remaining events and counts again, so a
        // second repaint for the same key is caught. The counter is made anew at each step, before
        // the key.
        QTRY_COMPARE(paints.count, 1);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        // A new text draws the chart anew; the same text draws the moved mark alone.
        if (barLabel(k) != before)
            QCOMPARE(paints.painted, QRegion(whole));
        else
            QVERIFY(!paints.painted.contains(chart.plotRect()));
    }
    QCOMPARE(barLabel(2), barLabel(3));   // so that the walk steps once within one text
}

void TestWindowAccessibility::focusElsewhereKeepsTheTitleAndDropsTheMark()
{
    KeyboardWindow window;
    // Home selects bar 1 and three Rights lead to bar 4, whose label the title must keep after the
    // focus has gone.
    window.press({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    analysisTextOf(window.mainWindow)->setFocus(Qt::TabFocusReason);
    QCOMPARE(window.chart.bottomAxisTitle(), barLabel(4));

    // The picture of a chart that pointing left with the same title.
    KeyboardWindow pointed;
    // Only the title is set here and no key is pressed, so this chart has no mark although it
    // holds the focus. Equal pictures therefore prove that the first chart dropped its mark.
    pointed.chart.setBottomAxisTitle(barLabel(4));
    QCOMPARE(firstDifference(drawingOf(window.chart), drawingOf(pointed.chart)), std::nullopt);
}

void TestWindowAccessibility::pointerTakesOver()
{
    KeyboardWindow window;
    ResultChart &chart = window.chart;
    window.press({Qt::Key_End});
    // The series counts from 0, so index 5 is the bar labelled 6.
    const QPoint bar6 = chart.layout().barOf(chart.content().series[Series::Errors][5]).center();
    QTest::mouseMove(&chart, bar6);
    QCOMPARE(chart.bottomAxisTitle(), barLabel(6));
    // -1 stands for no marked bar: pointing takes the mark away but does not forget the keyboard's
    // place. That place is still 8, so the next Left gives 7, where counting from the pointed bar
    // would give 5.
    QCOMPARE(chart.markedBar(), -1);
    // From the interval the keys left, not the one pointed at.
    window.press({Qt::Key_Left});
    QCOMPARE(chart.bottomAxisTitle(), barLabel(7));
}

void TestWindowAccessibility::savedChartHasTheMark()
{
    KeyboardWindow window;
    window.press({Qt::Key_End, Qt::Key_Left});
    const QString chosen = dir_.filePath(QStringLiteral("marked.gif"));
    // The answer has to be queued before the command runs, as the save dialog takes it from there.
    window.dialogs.saveAnswers.push_back(chosen);
    window.mainWindow.action(MainCommand::SaveChart)->trigger();
    QVERIFY(window.dialogs.failures.empty());

    const QImage saved = decodedGif(contentOf(chosen));
    // A GIF holds at most 256 colours, so the live drawing is put through a palette too before the
    // two are compared pixel by pixel.
    QCOMPARE(firstDifference(saved, throughPalette(drawingOf(window.chart))), std::nullopt);
    const QRect mark = intervalMarkOf(window.chart.layout(), window.chart.content().series[Series::Errors][6],
                                      ChartFonts::standard());
    // The comparison above would also pass if both pictures lacked the mark, so its corner is
    // checked for the highlight colour. End and Left select bar 7, index 6 in the series.
    QCOMPARE(saved.pixelColor(mark.topLeft()), window.chart.palette().color(QPalette::Highlight));
}

void TestWindowAccessibility::mainWindowPartsAreNamed()
{
    WindowFixture windows;
    MainWindow &mainWindow = windows.mainWindow;
    // The window menu is an entry through its menuAction(), while Data and Save are plain actions
    // on the bar; the lookup serves both.
    QCOMPARE(menuEntryName(mainWindow.menuBar(), mainWindow.windowMenu()->menuAction()), QStringLiteral("Меню окна"));
    QCOMPARE(menuEntryName(mainWindow.menuBar(), mainWindow.action(MainCommand::Data)), QStringLiteral("Data"));
    QCOMPARE(menuEntryName(mainWindow.menuBar(), mainWindow.action(MainCommand::Save)), QStringLiteral("Save"));
    QCOMPARE(accessibleName(analysisTextOf(mainWindow)), QStringLiteral("Анализ результатов"));
}

void TestWindowAccessibility::everyPartOfTheAboutWindowIsNamed()
{
    WindowFixture windows;
    AboutWindow &about = windows.about;
    QCOMPARE(accessibleName(&about), QStringLiteral("О программе"));
    QCOMPARE(accessibleName(partOf<QWidget>(about, "programIcon")), QStringLiteral("Значок программы"));
    QCOMPARE(accessibleName(partOf<QWidget>(about, "panel")), QStringLiteral("Сведения о программе"));
    // The etched rule alone is no more than a line.
    for (QWidget *part : about.findChildren<QWidget *>()) {
        // The separator is excepted by identity, so any new child of the window needs a name of
        // its own. Blanks alone do not count as one, and a failure prints the class of the part.
        if (part != partOf<QWidget>(about, "separator"))
            QVERIFY2(!accessibleName(part).trimmed().isEmpty(), qPrintable(part->metaObject()->className()));
    }
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
