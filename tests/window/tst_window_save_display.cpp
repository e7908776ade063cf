// The "Chart" command on a real display: the picture is the screen over the chart's area, so a
// window lying over part of the chart is in it and the chart shows everywhere else, and an
// interval marked by the keys is in it after "Save" and "Chart" were chosen with the keys. No
// window manager is assumed: windows are placed and shown, and activated only by the program.
#include "AnsweringDialogs.h"
#include "ColourWindow.h"
#include "GifReader.h"
#include "PictureCompare.h"
#include "ResultFiles.h"

#include "CaptureScreenRect.h"
#include "MainWindow.h"
#include "Startup.h"
#include "WindowParts.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

constexpr QRgb Overlay = 0xFFC01890;

// The typical sample shown in a main window at the top left of the screen, its chart painted.
struct ShownChart {
    AnsweringDialogs dialogs;
    MainWindow mainWindow{dialogs, runFolders()};

    // Why the chart is not shown; empty when it is.
    QString show(const QTemporaryDir &dir)
    {
        dialogs.openAnswers.push_back(writeResultFile(dir, QStringLiteral("typical.krp"), sampleLines(QStringLiteral("typical"))));
        mainWindow.open();
        if (!dialogs.failures.empty())
            return dialogs.failures.front().text;
        mainWindow.move(0, 0);
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            return QStringLiteral("the main window was never shown");
        if (!QTest::qWaitFor([this] { return !chartOf(mainWindow)->plotRect().isEmpty(); }))
            return QStringLiteral("the chart was never painted");
        return {};
    }
    QRect chartOnScreen() const { return QRect(chartOf(mainWindow)->mapToGlobal(QPoint(0, 0)), chartOf(mainWindow)->size()); }
};

} // namespace

class TestWindowSaveDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!screenPixelsReadable())
            QSKIP("a Wayland session, Xwayland too, gives no access to the screen's pixels");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(dir_.isValid());
    }

    void overlyingWindowIsInPicture()
    {
        ShownChart shown;
        const QString why = shown.show(dir_);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        // Over the chart's lower right part and beyond its bottom edge, into the analysis text.
        const QRect chart = shown.chartOnScreen();
        const auto over = colourWindow(QRect(chart.topLeft() + QPoint(700, 250), QSize(200, 200)), Overlay,
                                       Qt::WindowStaysOnTopHint);
        QVERIFY(QTest::qWaitForWindowExposed(over.get()));
        const QRect overlap = over->geometry().intersected(chart).translated(-chart.topLeft());
        QCOMPARE(overlap, QRect(700, 250, 200, 119));
        QTRY_COMPARE(CaptureScreenRect(chart).pixel(overlap.center()), Overlay);

        QImage expected = drawingOf(*chartOf(shown.mainWindow));
        QPainter(&expected).fillRect(overlap, QColor::fromRgb(Overlay));
        const QString path = dir_.filePath(QStringLiteral("chart.gif"));
        shown.dialogs.saveAnswers.push_back(path);
        shown.mainWindow.saveChart();
        QVERIFY(shown.dialogs.failures.empty());

        const QImage decoded = decodedGif(contentOf(path));
        QCOMPARE(decoded.size(), QSize(1023, 369));
        QCOMPARE(decoded.pixel(overlap.center()), Overlay);
        const QString differs = whereDiffers(decoded, throughPalette(expected));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void markedIntervalIsInPicture()
    {
        ShownChart shown;
        const QString why = shown.show(dir_);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        MainWindow &mainWindow = shown.mainWindow;
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        ResultChart &chart = *chartOf(mainWindow);
        chart.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chart.hasFocus());
        QTest::keyClick(&chart, Qt::Key_End);
        QCOMPARE(chart.markedBar(), 7);

        // The menu takes the keys from the chart while it is open; the mark stays for the copy.
        const QString path = dir_.filePath(QStringLiteral("marked.gif"));
        shown.dialogs.saveAnswers.push_back(path);
        QTest::keyClick(&mainWindow, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(mainWindow.action(MainCommand::Save)->menu()->isVisible());
        QTest::keyClick(mainWindow.action(MainCommand::Save)->menu(), Qt::Key_C);
        QTRY_VERIFY(QFileInfo::exists(path));
        QVERIFY(shown.dialogs.failures.empty());

        const QImage decoded = decodedGif(contentOf(path));
        const QRect mark = intervalMarkOf(chart.layout(), chart.content().series[Series::Errors][7], ChartFonts::standard());
        QCOMPARE(decoded.pixelColor(mark.topLeft()), chart.palette().color(QPalette::Highlight));
        const QString differs = whereDiffers(decoded, throughPalette(drawingOf(chart)));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // A copy of one flat colour over a chart that draws many is a blank copy: the drawing stands in.
    void flatCopyGivesTheDrawing()
    {
        ShownChart shown;
        const QString why = shown.show(dir_);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QRect chart = shown.chartOnScreen();
        const auto over = colourWindow(chart.adjusted(-10, -10, 10, 10), qRgb(0, 0, 0), Qt::WindowStaysOnTopHint);
        QVERIFY(QTest::qWaitForWindowExposed(over.get()));
        QTRY_VERIFY(isOneColour(CaptureScreenRect(chart)));

        const QString path = dir_.filePath(QStringLiteral("flat.gif"));
        shown.dialogs.saveAnswers.push_back(path);
        shown.mainWindow.saveChart();
        QVERIFY(shown.dialogs.failures.empty());
        const QString differs = whereDiffers(decodedGif(contentOf(path)), throughPalette(drawingOf(*chartOf(shown.mainWindow))));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowSaveDisplay)
#include "tst_window_save_display.moc"
