// The main window through its dialog seam: the state table, the window commands, the "Data"
// command's success and failure, the pictures and the keyboard paths.
#include "WindowFixture.h"

#include "About.h"
#include "KLan.h"
#include "LoadFailure.h"
#include "Pictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// The caption is written out here instead of being read from the form, so a change to the real one
// fails the comparisons. It is expected both as the window title and as the title of the failure
// messages.
const QString Caption = QStringLiteral("ОРСА - Методика \"Кольца Ландольта\"");
const QString OpenTitle = QStringLiteral("Данные по методике \"Счет по Крепелину\"");

// Both windows of a run, as the program creates them.
struct Windows {
    // The order of these members matters: they are built from top to bottom, and the form is given
    // the dialogs when it is built. They are destroyed in reverse, so the dialogs outlive the
    // form.
    AnsweringDialogs dialogs;
    TForm1 form{dialogs};
    // Nothing here hands the box to the form, yet the form's AboutCommandId shows it and its OK
    // button enables mmOpen. Tests that need a load therefore need both windows alive.
    TAboutBox about;
};

// Everything of a result that the window shows or keeps.
struct Shown {
    // Held by value, so a snapshot taken before a second load keeps the old points and titles
    // whatever the form does afterwards.
    ChartContent chart;
    QString analysis;
    QString subjectLine;
    QString exportStem;
    bool data = false;
    bool save = false;
    bool work = false;

    // The work flag asks isHidden() and not isVisible(): a child of a form that was never shown is
    // not visible, and many tests never show the form. The subject line and the stem come from
    // KLan, not from the form, so a snapshot mixes window state with state shared by the whole
    // process.
    explicit Shown(const TForm1 &form)
        : chart(form.Chart5sec->content())
        , analysis(form.meAnalysis->toPlainText())
        , subjectLine(KLan::SubjectLine)
        , exportStem(KLan::ExportStem)
        , data(form.mmOpen->isEnabled())
        , save(form.mmSave->isEnabled())
        , work(!form.paWork->isHidden())
    {
    }
};

// A failed check in here marks the test as failed but returns from this function only, and the
// caller goes on with its next line. The bottom-axis title is not compared, so a caller that cares
// about it checks it separately.
void compareShown(const Shown &actual, const Shown &expected)
{
    for (int series = 0; series < SeriesCount; ++series) {
        const auto &a = actual.chart.series[series];
        const auto &e = expected.chart.series[series];
        // The loop below indexes both lists by the size of the first, so the sizes have to agree
        // before it starts.
        QCOMPARE(a.size(), e.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].x, e[i].x);
            QCOMPARE(a[i].y, e[i].y);
            QCOMPARE(a[i].label, e[i].label);
            QVERIFY(a[i].colour == e[i].colour);
        }
    }
    QCOMPARE(actual.chart.titleLines, expected.chart.titleLines);
    QCOMPARE(actual.chart.footLines, expected.chart.footLines);
    QCOMPARE(actual.analysis, expected.analysis);
    QCOMPARE(actual.subjectLine, expected.subjectLine);
    QCOMPARE(actual.exportStem, expected.exportStem);
    QCOMPARE(actual.data, expected.data);
    QCOMPARE(actual.save, expected.save);
    QCOMPARE(actual.work, expected.work);
}

// The analysis text that a result's lines give, written out from the line layout of a result.
QString analysisOf(const QStringList &lines)
{
    // An index past the end gives an empty string, so a short result still yields its full head
    // and table, with blank lines where it has no text.
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QString(); };
    QStringList text{line(0), {}, line(1), {}};
    for (int i = 3; i <= 7; ++i)
        text << line(i);
    text << QString();
    for (int i = 12; i <= 21; ++i)
        text << line(i);
    text << QString();
    for (int i = 23; i < lines.size(); ++i)
        text << line(i);
    return text.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList withLine(QStringList lines, int index, const QString &text)
{
    lines[index] = text;
    return lines;
}

} // namespace

// Each test builds its own windows, so no widget state passes from one to the next. What they do
// share is the result files written once at the start and the process-wide locale and KLan
// strings, which init() resets.
class TestWindowMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        typical_ = writeResultFile(dir_, QStringLiteral("typical.krp"), sampleLines(QStringLiteral("typical")));
        // Index 8 holds the mean; a word in its place makes the load fail after the file has been
        // opened and read, which is what the "fail" event needs.
        broken_ = writeResultFile(dir_, QStringLiteral("broken.krp"),
                                  withLine(sampleLines(QStringLiteral("typical")), 8, QStringLiteral("сорок")));
    }
    // Qt Test runs this before every data row, not just before every test function. Without it a
    // row that sets ru_RU or loads a result would leave its locale, subject line and stem to the
    // rows after it.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        KLan::SubjectLine.clear();
        KLan::ExportStem.clear();
    }

    void stateTable_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("work");
        QTest::addColumn<bool>("aboutShown");
        // Counting the dialogs tells a command that did nothing from one that was cancelled: both
        // leave the window unchanged, but only the second has asked for a file.
        QTest::addColumn<int>("openDialogs");
        QTest::addColumn<int>("failures");

        const auto row = [](const char *name, const char *events, bool data, bool save, bool work, bool about,
                            int openDialogs, int failures) {
            // Skipping empty parts turns the empty string of the "start" row into no events at
            // all. Otherwise it would become one empty event, which stateTable() would play as a
            // cancelled open.
            QTest::newRow(name) << QString::fromLatin1(events).split(QLatin1Char(' '), Qt::SkipEmptyParts) << data
                                << save << work << about << openDialogs << failures;
        };
        row("start", "", false, false, false, false, 0, 0);
        row("about", "about", false, false, false, true, 0, 0);
        row("about twice", "about about", false, false, false, true, 0, 0);
        row("ok enables data", "about ok", true, false, false, false, 0, 0);
        row("close box leaves data disabled", "about close", false, false, false, false, 0, 0);
        row("ok after close box", "about close about ok", true, false, false, false, 0, 0);
        row("second ok", "about ok about ok", true, false, false, false, 0, 0);
        // Triggering a disabled action has no effect, so the queued path is never taken and no
        // dialog is counted.
        row("data before ok does nothing", "load", false, false, false, false, 0, 0);
        row("cancel", "about ok cancel", true, false, false, false, 1, 0);
        row("load", "about ok load", true, true, true, false, 1, 0);
        row("failed load in ready", "about ok fail", true, false, false, false, 1, 1);
        // Two dialogs and one failure: the first load succeeds, the second is refused, and all
        // three flags stay as the first load set them.
        row("failed load in loaded", "about ok load fail", true, true, true, false, 2, 1);
        row("cancel in loaded", "about ok load cancel", true, true, true, false, 2, 0);
        row("second load", "about ok load load", true, true, true, false, 2, 0);
        row("ok in loaded", "about ok load about ok", true, true, true, false, 1, 0);
        row("close box in loaded", "about ok load about close", true, true, true, false, 1, 0);
    }
    void stateTable()
    {
        QFETCH(QStringList, events);
        Windows windows;
        for (const QString &event : events) {
            if (event == u"about") {
                // The call returns while the box is still open, which lets a later event of the
                // same row click OK or close it.
                windows.form.WMSysCommand(AboutCommandId);
            } else if (event == u"ok") {
                windows.about.OKButton->click();
            } else if (event == u"close") {
                windows.about.close();
            } else {
                // One answer is queued for each trigger. Any word other than "load" or "fail"
                // queues an empty path, which the dialogs turn into a cancel.
                windows.dialogs.openAnswers.push_back(event == u"load"   ? typical_
                                                      : event == u"fail" ? broken_
                                                                         : QString());
                windows.form.mmOpen->trigger();
                // Checked after each event, so an override pointer left behind by one load cannot
                // be hidden by a later one that clears it.
                QVERIFY(!QApplication::overrideCursor());
            }
        }
        const Shown shown(windows.form);
        QTEST(shown.data, "data");
        QTEST(shown.save, "save");
        QTEST(shown.work, "work");
        QTEST(windows.about.isVisible(), "aboutShown");
        QTEST(int(windows.dialogs.openShown.size()), "openDialogs");
        QTEST(int(windows.dialogs.failures.size()), "failures");
    }

    void systemCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<int>("state");   // Qt::WindowStates of the main window afterwards
        QTest::addColumn<bool>("formShown");

        // This row and the one for 1026 stand on either side of the row that shows the about box,
        // and expect neighbouring numbers to change nothing.
        QTest::newRow("1024") << 1024 << false << int(Qt::WindowNoState) << true;
        QTest::newRow("1025 shows about") << AboutCommandId << true << int(Qt::WindowNoState) << true;
        QTest::newRow("1026") << 1026 << false << int(Qt::WindowNoState) << true;
        QTest::newRow("maximise") << int(ScMaximize) << false << int(Qt::WindowMaximized) << true;
        // A minimised window still counts as visible in Qt, hence the true at the end; only
        // closing makes it false.
        QTest::newRow("minimise") << int(ScMinimize) << false << int(Qt::WindowMinimized) << true;
        QTest::newRow("close") << int(ScClose) << false << int(Qt::WindowNoState) << false;
    }
    void systemCommands()
    {
        QFETCH(int, command);
        QFETCH(int, state);
        Windows windows;
        windows.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.form));
        windows.form.WMSysCommand(command);
        QTEST(windows.about.isVisible(), "aboutShown");
        // The window system may apply a new state some time after the command, so this polls until
        // the state arrives or the wait runs out. The visibility check comes after it for that
        // reason.
        QTRY_COMPARE(int(windows.form.windowState()), state);
        QTEST(windows.form.isVisible(), "formShown");
        QCOMPARE(windows.form.windowTitle(), Caption);
    }

    void restoredSizeIsHeld()
    {
        Windows windows;
        windows.form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.form));
        QMenu *menu = windows.form.windowMenu();
        // The entries are picked by position, so a new entry placed before either of them in the
        // window menu would make this test act on the wrong one.
        QAction *restore = menu->actions().at(0);
        QAction *maximise = menu->actions().at(2);

        // Opening a menu emits this signal just before it appears. Emitting it by hand brings the
        // entries up to date without a popup that would take over the input.
        emit menu->aboutToShow();
        QVERIFY(restore->isEnabled());
        QVERIFY(!maximise->isEnabled());
        // QWIDGETSIZE_MAX means that no width limit is set. While maximised the fixed size has to
        // be lifted, and the checks after restoring expect it to be back.
        QCOMPARE(windows.form.maximumWidth(), QWIDGETSIZE_MAX);

        restore->trigger();
        QTRY_VERIFY(!windows.form.isMaximized());
        QTRY_COMPARE(windows.form.centralWidget()->size(), QSize(1024, 730));
        // Equal minimum and maximum sizes mean that the user cannot resize the restored window.
        QTRY_COMPARE(windows.form.minimumSize(), windows.form.maximumSize());
        emit menu->aboutToShow();
        QVERIFY(!restore->isEnabled());
        QVERIFY(maximise->isEnabled());

        maximise->trigger();
        QTRY_VERIFY(windows.form.isMaximized());
        QCOMPARE(windows.form.maximumWidth(), QWIDGETSIZE_MAX);
        // Whatever size the window takes, the chart and the text keep theirs.
        QCOMPARE(windows.form.Chart5sec->geometry(), QRect(1, 1, 1023, 369));
        // The two areas meet without a gap: the chart starts at 1 and is 369 high, so the text
        // starts at 370, and 370 + 360 = 730, the height of the restored central widget. Across, 1
        // + 1023 = 1024.
        QCOMPARE(windows.form.meAnalysis->geometry(), QRect(1, 370, 1023, 360));
    }

    void loadFillsWindow_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("localeChanges");   // learnt from a change announced after start

        QTest::newRow("typical") << QStringLiteral("typical") << QStringLiteral("C") << false;
        QTest::newRow("many errors") << QStringLiteral("many-errors") << QStringLiteral("C") << false;
        QTest::newRow("comma under a comma locale") << QStringLiteral("comma") << QStringLiteral("ru_RU") << false;
        QTest::newRow("comma after a locale change") << QStringLiteral("comma") << QStringLiteral("ru_RU") << true;
    }
    void loadFillsWindow()
    {
        QFETCH(QString, sample);
        QFETCH(QString, locale);
        QFETCH(bool, localeChanges);
        const QStringList lines = sampleLines(sample);
        // For the "typical" sample this writes over the file behind typical_ with the same lines.
        // Changing the lines here before writing would change what later tests load.
        const QString path = writeResultFile(dir_, sample + QStringLiteral(".krp"), lines);

        // The locale is set either before the form exists, so that it is picked up at
        // construction, or afterwards and then announced.
        if (!localeChanges)
            QLocale::setDefault(QLocale(locale));
        Windows windows;
        if (localeChanges) {
            QLocale::setDefault(QLocale(locale));
            QEvent change(QEvent::LocaleChange);
            // Setting the default locale does not tell existing widgets about it, so the event is
            // sent by hand. sendEvent() delivers it before returning, so the form has handled it
            // when the load starts, and the event may live on the stack.
            QApplication::sendEvent(&windows.form, &change);
        }
        windows.form.WMSysCommand(AboutCommandId);
        windows.about.OKButton->click();
        windows.dialogs.openAnswers.push_back(path);
        windows.form.mmOpen->trigger();

        for (const AnsweringDialogs::Failure &failure : windows.dialogs.failures)
            QFAIL(qPrintable(failure.text));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(windows.dialogs.openShown.size(), 1u);
        const OpenDialogSettings &asked = windows.dialogs.openShown.front();
        QCOMPARE(asked.title, OpenTitle);
        QCOMPARE(asked.fileName, QString());
        QCOMPARE(KLan::AppDir, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        // AppDir already ends in a slash, as the check above requires, so the folder name is
        // appended directly.
        QCOMPARE(asked.initialFolder, KLan::AppDir + QStringLiteral("Data"));

        const Shown shown(windows.form);
        QVERIFY(shown.save);
        QVERIFY(shown.work);
        QCOMPARE(shown.subjectLine, lines[1]);
        QCOMPARE(shown.exportStem, lines[2]);
        QCOMPARE(shown.analysis, analysisOf(lines));
        QCOMPARE(shown.chart.titleLines,
                 QStringList({QStringLiteral("Число решений за 30-ти секундные интервалы [%1]").arg(lines[7]),
                              QStringLiteral("Гистограмма частоты ошибок по 30-ти секундным итервалам")}));
        QCOMPARE(shown.chart.footLines, QStringList{lines[1]});
        for (int series = 0; series < SeriesCount; ++series) {
            QCOMPARE(shown.chart.series[series].size(), 8u);
            for (int k = 1; k <= 8; ++k)
                QCOMPARE(shown.chart.series[series][k - 1].x, double(k));
        }
        for (int k = 1; k <= 8; ++k) {
            const SeriesPoint &solutions = shown.chart.series[Series5sec][k - 1];
            // Interval k is at index 13 + k, so the rows are 14 to 21. A row has three characters
            // for its number, then seven for the solutions and seven for the errors: "  1     38
            // 1" gives 38 from position 3 and 1 from position 10.
            QCOMPARE(solutions.y, lines[13 + k].mid(3, 7).toDouble());
            QVERIFY(solutions.colour == PointColour(Rgb{0, 128, 0}));
            QCOMPARE(shown.chart.series[Series5secNpl][k - 1].y, lines[13 + k].mid(10, 7).toDouble());
        }
        // Each bar's label joins its interval's error details without their first three
        // characters, the details handed out in interval order.
        int position = 0;
        for (int k = 1; k <= 8; ++k) {
            const int errors = lines[13 + k].mid(10, 7).trimmed().toInt();
            QString label;
            // The second condition stops at the end of the file when a count asks for more details
            // than there are, so the label holds just those that exist.
            for (int j = 0; j < errors && 25 + position + j < lines.size(); ++j)
                label += lines[25 + position + j].mid(3);
            position += errors;
            QCOMPARE(shown.chart.series[Series5secNpl][k - 1].label, label);
        }
    }

    void failedLoadKeepsPrevious_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");   // empty: no file is written
        QTest::addColumn<QStringList>("told");    // what the message must say

        const QStringList typical = sampleLines(QStringLiteral("typical"));
        QTest::newRow("missing file") << QStringLiteral("absent.krp") << QStringList()
                                      << QStringList{QStringLiteral("не удалось открыть")};
        // The quoted point is the decimal separator of the C locale set by init(), which the
        // message has to name along with the line and its text.
        QTest::newRow("mean not a number")
            << QStringLiteral("mean.krp") << withLine(typical, 8, QStringLiteral("сорок"))
            << QStringList{QStringLiteral("строке 9"), QStringLiteral("\"сорок\""), QStringLiteral("\".\"")};
        QTest::newRow("deviation empty") << QStringLiteral("deviation.krp") << withLine(typical, 9, QString())
                                         << QStringList{QStringLiteral("строке 10"), QStringLiteral("\"\"")};
        QTest::newRow("comma under a point locale")
            << QStringLiteral("comma.krp") << sampleLines(QStringLiteral("comma"))
            << QStringList{QStringLiteral("строке 9"), QStringLiteral("\"45,25\""), QStringLiteral("\".\"")};
        // The solutions field is "    38 ", seven characters with a blank at the end. Leading
        // blanks are normal in these columns, but a trailing one is refused. The message counts
        // columns from one, so positions 3 to 9 are told as 4 to 10.
        QTest::newRow("blank after solutions")
            << QStringLiteral("solutions.krp") << withLine(typical, 14, QStringLiteral("  1    38       1"))
            << QStringList{QStringLiteral("строке 15"), QStringLiteral("\"    38 \""), QStringLiteral("с 4-го по 10-й")};
        QTest::newRow("last errors count not an integer")
            << QStringLiteral("errors.krp") << withLine(typical, 21, QStringLiteral("  8     39      x"))
            << QStringList{QStringLiteral("строке 22"), QStringLiteral("с 11-го по 17-й")};
        QTest::newRow("nothing but a line") << QStringLiteral("short.krp") << QStringList{QStringLiteral("Методика")}
                                            << QStringList{QStringLiteral("строке 9"), QStringLiteral("\"\"")};
    }
    void failedLoadKeepsPrevious()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, told);
        const QString path = lines.isEmpty() ? dir_.filePath(name) : writeResultFile(dir_, name, lines);

        Windows windows;
        windows.form.WMSysCommand(AboutCommandId);
        windows.about.OKButton->click();
        windows.dialogs.openAnswers.push_back(typical_);
        windows.form.mmOpen->trigger();
        QVERIFY(windows.dialogs.failures.empty());
        // A loaded result alone would not show whether a failed load touches this title, so it
        // gets a recognisable text before the snapshot is taken.
        windows.form.Chart5sec->setBottomAxisTitle(QStringLiteral("ошибки 1"));
        const Shown before(windows.form);

        windows.dialogs.openAnswers.push_back(path);
        windows.form.mmOpen->trigger();

        compareShown(Shown(windows.form), before);
        QCOMPARE(windows.form.Chart5sec->bottomAxisTitle(), QStringLiteral("ошибки 1"));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(windows.dialogs.failures.size(), 1u);
        const AnsweringDialogs::Failure &failure = windows.dialogs.failures.front();
        QCOMPARE(failure.title, Caption);
        // The check after the load only shows that the override pointer is gone in the end; this
        // one shows that it was already gone while the message was up.
        QVERIFY(!failure.pointerBusy);
        QVERIFY2(failure.text.contains(path), qPrintable(failure.text));
        for (const QString &part : told)
            QVERIFY2(failure.text.contains(part), qPrintable(failure.text + QStringLiteral(" lacks ") + part));
    }

    void tooLargeFileIsNamed()
    {
        // The error is built by hand, so no file has to exist at this path or be written at that
        // size.
        const QString text = readFailureText(QStringLiteral("/data/huge.krp"), ReadError{ReadError::Kind::TooLarge, {}});
        QVERIFY2(text.contains(QStringLiteral("/data/huge.krp")) && text.contains(QStringLiteral("слишком велик")),
                 qPrintable(text));
    }

    void menuPictures_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("entry");

        QTest::newRow("data") << dataPictureImage() << QSize(16, 14) << QStringLiteral("&Data");
        QTest::newRow("save") << savePictureImage() << QSize(15, 15) << QStringLiteral("&Save");
        QTest::newRow("analysis") << analysisPictureImage() << QSize(18, 18) << QStringLiteral("&Analysis");
        QTest::newRow("chart") << chartPictureImage() << QSize(16, 16) << QStringLiteral("&Chart");
    }
    void menuPictures()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, entry);
        QTEST(picture.size(), "size");
        QCOMPARE(picture.pixel(0, picture.height() - 1), PictureBackground);

        const QImage shown = menuPicture(picture).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        // QIcon scales a picture down but not up, so the 16 x 14 and 15 x 15 pictures come out at
        // 16 x 16 only if menuPicture() puts them on a large enough canvas.
        QCOMPARE(shown.size(), QSize(16, 16));
        int opaque = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = shown.pixel(x, y);
                // The alpha is forced to full before comparing, so a half-transparent pixel of the
                // background colour also counts as showing. Only a fully transparent one is let
                // through whatever its colour.
                QVERIFY2(qAlpha(pixel) == 0 || (pixel | 0xFF000000) != PictureBackground,
                         qPrintable(QStringLiteral("background shows at %1, %2").arg(x).arg(y)));
                opaque += qAlpha(pixel) == 255;
            }
        }
        // A picture that came out wholly transparent would pass the loop above; this rules it out.
        QVERIFY(opaque > 0);

        AnsweringDialogs dialogs;
        TForm1 form(dialogs);
        QList<QAction *> actions = form.MainMenu1->actions();
        // Data and Save are in the menu bar itself, Analysis and Chart in the menu under Save, so
        // both lists are searched.
        actions += form.mmSave->menu()->actions();
        const auto found = std::find_if(actions.begin(), actions.end(), [&entry](QAction *a) { return a->text() == entry; });
        QVERIFY(found != actions.end());
        QVERIFY(!(*found)->icon().isNull());
        // The entries are reached through the ampersand letter in their text, as keyboardPaths()
        // does, and not through a shortcut of their own.
        QVERIFY((*found)->shortcut().isEmpty());
    }

    void iconsDiffer()
    {
        const QImage program = programIconImage();
        const QImage about = aboutIconImage();
        QCOMPARE(program.size(), QSize(32, 32));
        QCOMPARE(about.size(), QSize(32, 32));
        QVERIFY(!program.hasAlphaChannel());
        QVERIFY(program != about);
    }

    void keyboardPaths()
    {
        Windows windows;
        windows.form.show();
        windows.form.activateWindow();
        // Menu keys are handled only in the active window, so each change of window in this test
        // waits for activation before the next key.
        QVERIFY(QTest::qWaitForWindowActive(&windows.form));

        // Alt+Space, then up to the last entry of the window menu.
        QTest::keyClick(&windows.form, Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(windows.form.windowMenu()->isVisible());
        QCOMPARE(windows.form.windowMenu()->actions().constLast()->text(), QStringLiteral("О программе"));
        // In a menu just opened with nothing selected, Up wraps round to the last entry, which the
        // line before has shown to be the about entry.
        QTest::keyClick(windows.form.windowMenu(), Qt::Key_Up);
        QTest::keyClick(windows.form.windowMenu(), Qt::Key_Return);
        QTRY_VERIFY(windows.about.isVisible());

        windows.about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.about));
        QTest::keyClick(&windows.about, Qt::Key_Return);
        QVERIFY(!windows.about.isVisible());
        // Closing the box alone would leave this action disabled, so this shows that Return
        // pressed the OK button.
        QVERIFY(windows.form.mmOpen->isEnabled());

        windows.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.form));
        windows.dialogs.openAnswers.push_back(typical_);
        QTest::keyClick(&windows.form, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(windows.dialogs.openShown.size(), 1u);
        QTRY_VERIFY(windows.form.mmSave->isEnabled());

        // No save answers are queued, so a save dialog asked for from here on is cancelled. The
        // spies show that each key reached its own entry.
        QSignalSpy analysis(windows.form.mmSaveAnalysis, &QAction::triggered);
        QSignalSpy chart(windows.form.mmSaveChart5sec, &QAction::triggered);
        QTest::keyClick(&windows.form, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(windows.form.mmSave->menu()->isVisible());
        QTest::keyClick(windows.form.mmSave->menu(), Qt::Key_A);
        QTRY_COMPARE(analysis.count(), 1);
        // Choosing an entry closes the menu, so it has to be opened again for the second letter.
        QTest::keyClick(&windows.form, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(windows.form.mmSave->menu()->isVisible());
        QTest::keyClick(windows.form.mmSave->menu(), Qt::Key_C);
        QTRY_COMPARE(chart.count(), 1);
    }

private:
    // The folder is deleted with the test object, so the paths below hold for the whole run and
    // the files go with it.
    QTemporaryDir dir_;
    QString typical_;
    QString broken_;
};

QTEST_MAIN(TestWindowMain)
#include "tst_window_main.moc"
