// The main window through its dialog seam: the state table, the window commands, the pictures
// and the keyboard paths.
#include "AfterFirstPaint.h"
#include "AnalysisFingerprint.h"
#include "AnalysisText.h"
#include "PaintCounter.h"
#include "ResultFiles.h"
#include "WindowFixture.h"

#include "Pictures.h"
#include "TallyscopeStyle.h"
#include "ResultShape.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <algorithm>

namespace {

// The title the main window must still carry after each system command, the closing one included;
// systemCommands() compares it last.
const QString Caption = QStringLiteral("ОРСА - Методика \"Кольца Ландольта\"");
const QString OpenTitle = QStringLiteral("Данные по методике \"Счет по Крепелину\"");

// The three switches of the state table.
struct Shown {
    bool data = false;
    bool save = false;
    bool work = false;

    explicit Shown(const MainWindow &mainWindow)
        : data(mainWindow.action(MainCommand::Data)->isEnabled())
        , save(mainWindow.action(MainCommand::Save)->isEnabled())
        , work(!workPanelOf(mainWindow)->isHidden())
    {
    }
};

} // namespace

class TestWindowMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        typical_ = writeResultFile(dir_, QStringLiteral("typical.krp"), sampleLines(QStringLiteral("typical")));
        broken_ = writeResultFile(dir_, QStringLiteral("broken.krp"),
                                  withLine(sampleLines(QStringLiteral("typical")), MeanLineIndex, QStringLiteral("сорок")));
    }
    void stateTable_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("work");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<int>("openDialogs");
        QTest::addColumn<int>("failures");

        const auto row = [](const char *name, const char *events, bool data, bool save, bool work, bool about,
                            int openDialogs, int failures) {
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
        row("data before ok does nothing", "load", false, false, false, false, 0, 0);
        row("cancel", "about ok cancel", true, false, false, false, 1, 0);
        row("load", "about ok load", true, true, true, false, 1, 0);
        row("failed load in ready", "about ok fail", true, false, false, false, 1, 1);
        row("failed load in loaded", "about ok load fail", true, true, true, false, 2, 1);
        row("cancel in loaded", "about ok load cancel", true, true, true, false, 2, 0);
        row("second load", "about ok load load", true, true, true, false, 2, 0);
        row("ok in loaded", "about ok load about ok", true, true, true, false, 1, 0);
        row("close box in loaded", "about ok load about close", true, true, true, false, 1, 0);
    }
    void stateTable()
    {
        QFETCH(QStringList, events);
        WindowFixture windows;
        for (const QString &event : events) {
            if (event == u"about") {
                windows.mainWindow.runWindowCommand(WindowCommand::About);
            } else if (event == u"ok") {
                okButtonOf(windows.about)->click();
            } else if (event == u"close") {
                windows.about.close();
            } else {
                windows.dialogs.openAnswers.push_back(event == u"load"   ? typical_
                                                      : event == u"fail" ? broken_
                                                                         : QString());
                windows.mainWindow.action(MainCommand::Data)->trigger();
                QVERIFY(!QApplication::overrideCursor());
            }
        }
        const Shown shown(windows.mainWindow);
        QTEST(shown.data, "data");
        QTEST(shown.save, "save");
        QTEST(shown.work, "work");
        QTEST(windows.about.isVisible(), "aboutShown");
        QTEST(int(windows.dialogs.openShown.size()), "openDialogs");
        QTEST(int(windows.dialogs.failures.size()), "failures");
    }

    // The fingerprint taken at a load from the text given to the text area must equal the one
    // taken later from the area itself, or an unchanged text would be taken for an edited one.
    void fingerprintOfTextAndDocument_data()
    {
        // The rows are texts where a string and a document could disagree about lines. With
        // "а\nб\n", for example, the document has three blocks, the last one empty, and the
        // fingerprint must not lose or add a line end there.
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << QStringLiteral("Испытуемый: код П-0412");
        QTest::newRow("empty lines") << QStringLiteral("\n\nа\n\n");
        QTest::newRow("line end last") << QStringLiteral("а\nб\n");
        QTest::newRow("marks of lone CR and LF")
            << (QStringLiteral("а") + QChar(LoneCrMark) + QStringLiteral("б") + QChar(LoneLfMark) + QStringLiteral("\nв"));
        QTest::newRow("zero character") << (QStringLiteral("а") + QChar(0) + QStringLiteral("б\n"));
        // QTextDocument keeps U+2028 inside a block instead of starting a new one, so it must
        // count as a character and not as the end of a line.
        QTest::newRow("line separator within a line") << (QStringLiteral("а") + QChar(QChar::LineSeparator) + QStringLiteral("б"));
    }

    // Puts the same text through both overloads of analysisFingerprint(), once by way of a
    // document and once directly.
    void fingerprintOfTextAndDocument()
    {
        QFETCH(QString, text);
        QTextDocument document;
        document.setPlainText(text);
        QCOMPARE(analysisFingerprint(document), analysisFingerprint(QStringView(text)));
    }

    // The pairs hold nearly the same characters, so a weak sum would not tell them apart: the same
    // three letters cut after the second or after the first, one line end more, and two letters
    // swapped.
    void fingerprintCountsTheLinesBounds()
    {
        QVERIFY(analysisFingerprint(u"аб\nв") != analysisFingerprint(u"а\nбв"));
        QVERIFY(analysisFingerprint(u"аб") != analysisFingerprint(u"аб\n"));
        QVERIFY(analysisFingerprint(u"аб") != analysisFingerprint(u"ба"));
    }

    // What the window makes ready while the user has yet to pass the About window leaves the
    // work panel hidden, and a result shown afterwards draws as one shown at once. The text area
    // is ready at the width it shows at, so that the first result's text is laid out only once.
    void readyBeforeTheFirstResult()
    {
        WindowFixture prepared;
        PaintCounter firstPaint(prepared.mainWindow);
        prepared.mainWindow.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return firstPaint.count > 0; }));
        QTest::qWait(int(AfterFirstPaintDelay.count()) + 100);
        QVERIFY(workPanelOf(prepared.mainWindow)->isHidden());
        QCOMPARE(Shown(prepared.mainWindow).data, false);
        const int readyTextWidth = analysisTextOf(prepared.mainWindow)->viewport()->width();
        PaintCounter chartPaints(*chartOf(prepared.mainWindow));
        prepared.load(typical_);
        QVERIFY(QTest::qWaitFor([&] { return chartPaints.count > 0; }));
        QCOMPARE(analysisTextOf(prepared.mainWindow)->viewport()->width(), readyTextWidth);

        WindowFixture direct;
        QCOMPARE(direct.showLoaded(typical_), QString());
        QCOMPARE(analysisTextOf(prepared.mainWindow)->toPlainText(), analysisTextOf(direct.mainWindow)->toPlainText());
        QCOMPARE(chartOf(prepared.mainWindow)->grab().toImage(), chartOf(direct.mainWindow)->grab().toImage());
    }

    void systemCommands_data()
    {
        QTest::addColumn<WindowCommand>("command");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<int>("state");   // Qt::WindowStates of the main window afterwards
        QTest::addColumn<bool>("formShown");

        QTest::newRow("about") << WindowCommand::About << true << int(Qt::WindowNoState) << true;
        QTest::newRow("restore") << WindowCommand::Restore << false << int(Qt::WindowNoState) << true;
        QTest::newRow("maximise") << WindowCommand::Maximise << false << int(Qt::WindowMaximized) << true;
        QTest::newRow("minimise") << WindowCommand::Minimise << false << int(Qt::WindowMinimized) << true;
        QTest::newRow("close") << WindowCommand::Close << false << int(Qt::WindowNoState) << false;
    }
    void systemCommands()
    {
        QFETCH(WindowCommand, command);
        QFETCH(int, state);
        WindowFixture windows;
        windows.mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        windows.mainWindow.runWindowCommand(command);
        QTEST(windows.about.isVisible(), "aboutShown");
        QTRY_COMPARE(int(windows.mainWindow.windowState()), state);
        QTEST(windows.mainWindow.isVisible(), "formShown");
        QCOMPARE(windows.mainWindow.windowTitle(), Caption);
    }

    void restoredSizeIsHeld()
    {
        WindowFixture windows;
        windows.mainWindow.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        QMenu *menu = windows.mainWindow.windowMenu();
        QAction *restore = menu->actions().at(0);
        QAction *maximise = menu->actions().at(2);

        emit menu->aboutToShow();
        QVERIFY(restore->isEnabled());
        QVERIFY(!maximise->isEnabled());
        QCOMPARE(windows.mainWindow.maximumWidth(), QWIDGETSIZE_MAX);

        restore->trigger();
        QTRY_VERIFY(!windows.mainWindow.isMaximized());
        QTRY_COMPARE(windows.mainWindow.centralWidget()->size(), QSize(1024, 730));
        // Held: not narrower or lower, and no greatest size, which a window manager may take for
        // the largest it maximises to; made larger, as by dragging the frame, it takes its size back.
        QTRY_COMPARE(windows.mainWindow.size(), windows.mainWindow.minimumSize());
        QCOMPARE(windows.mainWindow.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        const QSize held = windows.mainWindow.size();
        windows.mainWindow.resize(held + QSize(176, 150));
        QTRY_COMPARE(windows.mainWindow.size(), held);
        QCOMPARE(windows.mainWindow.centralWidget()->size(), QSize(1024, 730));
        emit menu->aboutToShow();
        QVERIFY(!restore->isEnabled());
        QVERIFY(maximise->isEnabled());

        maximise->trigger();
        QTRY_VERIFY(windows.mainWindow.isMaximized());
        QCOMPARE(windows.mainWindow.maximumWidth(), QWIDGETSIZE_MAX);
        // Whatever size the window takes, the chart and the text keep theirs.
        QCOMPARE(chartOf(windows.mainWindow)->geometry(), QRect(1, 1, 1023, 369));
        QCOMPARE(analysisTextOf(windows.mainWindow)->geometry(), QRect(1, 370, 1023, 360));
    }

    // Where the client area is smaller than the work panel, the panel scrolls so that the end of
    // the text and its scroll bar can be reached; from the panel's size up nothing moves.
    void smallClientAreaScrolls_data()
    {
        QTest::addColumn<bool>("maximised");   // and then given a window of 800 x 600
        QTest::newRow("restored, 1024 x 730") << false;
        QTest::newRow("maximised into 800 x 600") << true;
    }
    void smallClientAreaScrolls()
    {
        QFETCH(bool, maximised);
        WindowFixture windows;
        MainWindow &mainWindow = windows.mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        if (maximised) {
            mainWindow.runWindowCommand(WindowCommand::Maximise);
            QTRY_VERIFY(mainWindow.isMaximized());
            mainWindow.resize(800, 600);   // as a small screen's window manager gives it
        }
        auto *scroll = mainWindow.centralWidget()->findChild<QScrollArea *>();
        QVERIFY(scroll);
        const QSize client = maximised ? QSize(800, 600 - mainWindow.menuBar()->height()) : QSize(1024, 730);
        QTRY_COMPARE(mainWindow.centralWidget()->size(), client);
        // Before the first result only the bevel line shows, whatever the size.
        QCoreApplication::sendPostedEvents();   // the scroll area lays out what the resize posted
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        windows.load(typical_);
        QCOMPARE(chartOf(mainWindow)->geometry(), QRect(1, 1, 1023, 369));
        QCOMPARE(analysisTextOf(mainWindow)->geometry(), QRect(1, 370, 1023, 360));
        QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), maximised);
        QTRY_COMPARE(scroll->horizontalScrollBar()->isVisible(), maximised);
        if (!maximised) {
            QCOMPARE(workPanelOf(mainWindow)->geometry(), QRect(QPoint(0, 0), client));
            QCOMPARE(chartOf(mainWindow)->mapTo(mainWindow.centralWidget(), QPoint(0, 0)), QPoint(1, 1));
            return;
        }
        // Scrolled to its far corner, the text's last pixel lies inside the visible part.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        const QPoint corner = analysisTextOf(mainWindow)->mapTo(scroll->viewport(), analysisTextOf(mainWindow)->rect().bottomRight());
        QVERIFY2(scroll->viewport()->rect().contains(corner),
                 qPrintable(QStringLiteral("text corner at %1, %2").arg(corner.x()).arg(corner.y())));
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
        QCOMPARE(shown.size(), QSize(16, 16));
        int opaque = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = shown.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 0 || (pixel | 0xFF000000) != PictureBackground,
                         qPrintable(QStringLiteral("background shows at %1, %2").arg(x).arg(y)));
                opaque += qAlpha(pixel) == 255;
            }
        }
        QVERIFY(opaque > 0);

        WindowFixture windows;
        QList<QAction *> actions = windows.mainWindow.menuBar()->actions();
        actions += windows.mainWindow.action(MainCommand::Save)->menu()->actions();
        const auto found = std::find_if(actions.begin(), actions.end(), [&entry](QAction *a) { return a->text() == entry; });
        QVERIFY(found != actions.end());
        QVERIFY(!(*found)->icon().isNull());
        QVERIFY((*found)->shortcut().isEmpty());
    }

    // The menu bar's extension button, shown where the entries do not fit, has the platform
    // style's own icon, though the program's style reads it only when it is first drawn.
    void extensionButtonIconIsPlatformStyles_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("which");
        QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
    }
    void extensionButtonIconIsPlatformStyles()
    {
        QFETCH(QStyle::StandardPixmap, which);
        const QIcon platform = QProxyStyle().standardIcon(which);
        QVERIFY(!platform.isNull());
        TallyscopeStyle style;
        // Also an icon whose style is gone before it is first read, as where a style is replaced.
        for (const QIcon &read : {style.standardIcon(which), TallyscopeStyle().standardIcon(which)}) {
            QVERIFY(!read.isNull());
            QCOMPARE(read.availableSizes(), platform.availableSizes());
            for (const int size : {16, 32})
                QCOMPARE(read.pixmap(size).toImage(), platform.pixmap(size).toImage());
            QCOMPARE(read.actualSize(QSize(64, 64)), platform.actualSize(QSize(64, 64)));
        }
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

    // The window menu is the menu bar's first entry: F10 opens it, Alt alone puts the keyboard on
    // it, the arrows move along the bar and Down opens the entry under the keyboard.
    void windowMenuByKeyboard()
    {
        WindowFixture windows;
        windows.mainWindow.show();
        windows.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
        QMenuBar *bar = windows.mainWindow.menuBar();
        QMenu *menu = windows.mainWindow.windowMenu();
        QCOMPARE(bar->actions().constFirst(), menu->menuAction());
        QCOMPARE(bar->actions().at(1), windows.mainWindow.action(MainCommand::Data));
        QCOMPARE(menu->actions().constLast()->text(), QStringLiteral("О программе"));

        QTest::keyClick(&windows.mainWindow, Qt::Key_F10);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE(bar->activeAction(), nullptr);

        // Along the bar the keyboard passes over greyed entries: "Data" only once it is available.
        windows.confirmAbout();
        QTest::keyPress(&windows.mainWindow, Qt::Key_Alt);
        QTest::keyRelease(&windows.mainWindow, Qt::Key_Alt);
        QTRY_COMPARE(bar->activeAction(), menu->menuAction());
        QVERIFY(!menu->isVisible());
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), windows.mainWindow.action(MainCommand::Data));
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(bar->activeAction(), menu->menuAction());
        QTest::keyClick(bar, Qt::Key_Down);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(windows.about.isVisible());

        // The picture names its menu and keys where the pointer rests on it.
        const QRect entry = bar->actionGeometry(menu->menuAction());
        QHelpEvent help(QEvent::ToolTip, entry.center(), bar->mapToGlobal(entry.center()));
        QApplication::sendEvent(bar, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("F10")), qPrintable(QToolTip::text()));
    }

    // Greyed "Data" says why, where the pointer rests on it and as its status; once available it
    // shows no such hint.
    void dataHint()
    {
        WindowFixture windows;
        windows.mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        QMenuBar *bar = windows.mainWindow.menuBar();
        const QString hint = QStringLiteral("Сначала откройте «О программе» (F10) и нажмите OK");
        const auto pointAtData = [&] {
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            const QPoint at = bar->actionGeometry(windows.mainWindow.action(MainCommand::Data)).center();
            QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
            QApplication::sendEvent(bar, &help);
        };
        QCOMPARE(windows.mainWindow.action(MainCommand::Data)->statusTip(), hint);
        pointAtData();
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);

        windows.confirmAbout();
        QVERIFY(windows.mainWindow.action(MainCommand::Data)->statusTip().isEmpty());
        pointAtData();
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible() || QToolTip::text() != hint);
    }

    // Tab and Shift+Tab move between the chart and the analysis text and never type into it.
    void tabMovesFocus()
    {
        WindowFixture windows;
        windows.mainWindow.show();
        windows.load(typical_);
        windows.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
        const QString text = analysisTextOf(windows.mainWindow)->toPlainText();
        chartOf(windows.mainWindow)->setFocus();
        QTRY_VERIFY(chartOf(windows.mainWindow)->hasFocus());

        QTest::keyClick(chartOf(windows.mainWindow), Qt::Key_Tab);
        QTRY_VERIFY(analysisTextOf(windows.mainWindow)->hasFocus());
        QTest::keyClick(analysisTextOf(windows.mainWindow), Qt::Key_Tab);
        QTRY_VERIFY(chartOf(windows.mainWindow)->hasFocus());
        QTest::keyClick(chartOf(windows.mainWindow), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(analysisTextOf(windows.mainWindow)->hasFocus());
        QTest::keyClick(analysisTextOf(windows.mainWindow), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(chartOf(windows.mainWindow)->hasFocus());
        QCOMPARE(analysisTextOf(windows.mainWindow)->toPlainText(), text);
    }

    // Tab onto the chart shows a frame in the panel's margin around it, one pixel outside its
    // area; the chart's own picture stays as it was, and the frame goes with the focus.
    void focusFrame_data()
    {
        QTest::addColumn<bool>("wider");
        QTest::newRow("restored") << false;   // the margin at the left and the top
        QTest::newRow("wider panel") << true;   // and at the right, as in a maximised window
    }
    void focusFrame()
    {
        QFETCH(bool, wider);
        WindowFixture windows;
        if (wider)
            workPanelOf(windows.mainWindow)->setMinimumWidth(1100);
        windows.mainWindow.show();
        windows.load(typical_);
        windows.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
        QWidget *panel = workPanelOf(windows.mainWindow);
        ResultChart *chart = chartOf(windows.mainWindow);
        const QRect area = chart->geometry();
        QCOMPARE(area, QRect(1, 1, 1023, 369));
        analysisTextOf(windows.mainWindow)->setFocus();
        QTRY_VERIFY(analysisTextOf(windows.mainWindow)->hasFocus());
        const QImage chartBefore = chart->grab().toImage();
        const QColor frame = panel->palette().color(QPalette::Active, QPalette::Highlight);
        QList<QPoint> margin{area.topLeft() - QPoint(1, 1), QPoint(0, area.center().y()),
                             QPoint(area.center().x(), 0), QPoint(area.right(), 0)};
        if (wider) {
            QVERIFY(panel->width() > area.right() + 1);
            margin << QPoint(area.right() + 1, area.center().y()) << QPoint(area.right() + 1, 0);
        }
        const auto pixelsAt = [&](const QImage &picture) {
            QList<QColor> colours;
            for (const QPoint &at : margin)
                colours << picture.pixelColor(at);
            return colours;
        };
        const QList<QColor> ground = pixelsAt(panel->grab().toImage());
        for (const QColor &colour : ground)
            QVERIFY(colour != frame);

        QTest::keyClick(analysisTextOf(windows.mainWindow), Qt::Key_Tab);
        QTRY_VERIFY(chart->hasFocus());
        const QImage framed = panel->grab().toImage();
        for (const QColor &colour : pixelsAt(framed))
            QCOMPARE(colour, frame);
        QCOMPARE(chart->grab().toImage(), chartBefore);
        // Nothing of the frame inside the chart's area: the panel shows the chart's own pixels there.
        QCOMPARE(framed.copy(area), chartBefore.convertToFormat(framed.format()));

        QTest::keyClick(chart, Qt::Key_Tab);
        QTRY_VERIFY(analysisTextOf(windows.mainWindow)->hasFocus());
        QCOMPARE(pixelsAt(panel->grab().toImage()), ground);
    }

    void keyboardPaths()
    {
        WindowFixture windows;
        windows.mainWindow.show();
        windows.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));

        // Alt+Space, then up to the last entry of the window menu.
        QTest::keyClick(&windows.mainWindow, Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(windows.mainWindow.windowMenu()->isVisible());
        QCOMPARE(windows.mainWindow.windowMenu()->actions().constLast()->text(), QStringLiteral("О программе"));
        QTest::keyClick(windows.mainWindow.windowMenu(), Qt::Key_Up);
        QTest::keyClick(windows.mainWindow.windowMenu(), Qt::Key_Return);
        QTRY_VERIFY(windows.about.isVisible());

        windows.about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.about));
        QTest::keyClick(&windows.about, Qt::Key_Return);
        QVERIFY(!windows.about.isVisible());
        QVERIFY(windows.mainWindow.action(MainCommand::Data)->isEnabled());

        windows.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
        windows.dialogs.openAnswers.push_back(typical_);
        QTest::keyClick(&windows.mainWindow, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(windows.dialogs.openShown.size(), 1u);
        QTRY_VERIFY(windows.mainWindow.action(MainCommand::Save)->isEnabled());

        QSignalSpy analysis(windows.mainWindow.action(MainCommand::SaveAnalysis), &QAction::triggered);
        QSignalSpy chart(windows.mainWindow.action(MainCommand::SaveChart), &QAction::triggered);
        QTest::keyClick(&windows.mainWindow, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(windows.mainWindow.action(MainCommand::Save)->menu()->isVisible());
        QTest::keyClick(windows.mainWindow.action(MainCommand::Save)->menu(), Qt::Key_A);
        QTRY_COMPARE(analysis.count(), 1);
        QTest::keyClick(&windows.mainWindow, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(windows.mainWindow.action(MainCommand::Save)->menu()->isVisible());
        QTest::keyClick(windows.mainWindow.action(MainCommand::Save)->menu(), Qt::Key_C);
        QTRY_COMPARE(chart.count(), 1);
    }

private:
    // Deletes the directory with the files when the test object goes, so the two paths below stay
    // valid through all the tests.
    QTemporaryDir dir_;
    QString typical_;
    QString broken_;
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the code moc generates, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestWindowMain)
#include "tst_window_main.moc"
