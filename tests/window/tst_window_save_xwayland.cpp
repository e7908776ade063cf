// The "Chart" command as Debian's default desktop runs the program: an X client of Xwayland in a
// Wayland session (here weston's headless compositor), where a copy of the screen reads black.
// The program sees the session's signs and draws the chart instead, so the picture holds the
// chart's own pixels.
#include "GifReader.h"
#include "PictureCompare.h"
#include "ResultFiles.h"
#include "WindowFixture.h"

#include "CaptureScreenRect.h"

#include <QtTest>

class TestWindowSaveXwayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty());
        QVERIFY(dir_.isValid());
    }

    void pictureHoldsTheChart()
    {
        QVERIFY(!screenPixelsReadable());
        WindowFixture windows;
        const QString why = windows.showLoaded(writeResultFile(dir_, QStringLiteral("typical.krp"), sampleLines(QStringLiteral("typical"))));
        QVERIFY2(why.isEmpty(), qPrintable(why));

        const QString path = dir_.filePath(QStringLiteral("chart.gif"));
        windows.dialogs.saveAnswers.push_back(path);
        windows.mainWindow.saveChart();
        for (const AnsweringDialogs::Failure &failure : windows.dialogs.failures)
            QFAIL(qPrintable(failure.text));

        const QImage decoded = decodedGif(contentOf(path));
        QVERIFY(!isOneColour(decoded));
        const QString differs = whereDiffers(decoded, throughPalette(drawingOf(*chartOf(windows.mainWindow))));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowSaveXwayland)
#include "tst_window_save_xwayland.moc"
