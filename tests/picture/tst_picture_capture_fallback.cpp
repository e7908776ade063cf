// Where a copy of the screen is taken and where the chart is drawn instead: without access to the
// screen's pixels (here the offscreen platform) the capture gives no picture, so that the caller
// draws the chart itself; which sessions give that access; and which copies are blank.
#include "CaptureScreenRect.h"
#include "DisplaySession.h"

#include <QGuiApplication>
#include <QTest>

// Tests three decisions that need no real display: that a capture on the offscreen platform comes
// back null, which display sessions count as readable, and which pictures count as one colour. The
// last two run over tables whose rows hold the inputs and the expected answer. The session rows
// describe a DisplaySession by hand, so X, Wayland and frame buffer cases can all be put to
// screenPixelsReadable from one platform.
class TestPictureCaptureFallback : public QObject {
    Q_OBJECT
private slots:
    void noPicture();
    void readable_data();
    void readable();
    void oneColour_data();
    void oneColour();
};

void TestPictureCaptureFallback::noPicture()
{
    // Checked first, since on another platform a capture could succeed and the checks below would
    // say nothing about the fallback.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!screenPixelsReadable());
    QVERIFY(CaptureScreenRect(QRect(0, 0, 1023, 369)).isNull());
}

void TestPictureCaptureFallback::readable_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<bool>("readable");

    // This screen name carries no XWAYLAND mark, so a row that uses it and expects false is
    // decided by another column.
    const QStringList xvfb{QStringLiteral("screen")};
    QTest::newRow("X server of its own") << "xcb" << "" << "" << xvfb << true;
    QTest::newRow("X session, named so") << "xcb" << "" << "x11" << QStringList{"DP-1", "HDMI-1"} << true;
    QTest::newRow("Xwayland, by its display") << "xcb" << "wayland-0" << "" << xvfb << false;
    QTest::newRow("Xwayland, by the session type") << "xcb" << "" << "wayland" << xvfb << false;
    QTest::newRow("Xwayland, by the session type in capitals") << "xcb" << "" << "Wayland" << xvfb << false;
    QTest::newRow("Xwayland, by its screen's name") << "xcb" << "" << "" << QStringList{"XWAYLAND0"} << false;
    // Neither the session type nor the first screen points to Xwayland here, so every screen's
    // name has to be looked at.
    QTest::newRow("Xwayland, second screen") << "xcb" << "" << "x11" << QStringList{"DP-1", "XWAYLAND1"} << false;
    QTest::newRow("all signs") << "xcb" << "wayland-1" << "wayland" << QStringList{"XWAYLAND0"} << false;
    QTest::newRow("Wayland plugin") << "wayland" << "wayland-0" << "wayland" << QStringList{"headless"} << false;
    QTest::newRow("Wayland plugin, EGL") << "wayland-egl" << "wayland-0" << "wayland" << xvfb << false;
    QTest::newRow("offscreen") << "offscreen" << "" << "" << xvfb << false;
    QTest::newRow("minimal") << "minimal" << "" << "" << xvfb << false;
    QTest::newRow("frame buffer") << "linuxfb" << "" << "" << xvfb << true;
}

void TestPictureCaptureFallback::readable()
{
    QFETCH(QString, platform);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QStringList, screens);
    // QTEST takes the expected value from the column named in its second argument, so that name
    // must match the one given to addColumn.
    QTEST(screenPixelsReadable(DisplaySession{platform, waylandDisplay, sessionType, screens}), "readable");
}

void TestPictureCaptureFallback::oneColour_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("oneColour");

    const auto filled = [](QSize size, QRgb colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    };
    // The two near misses differ by one step of one channel at opposite ends of the picture,
    // (1022, 368) and (0, 0), so a check that skips an end or allows a tolerance fails.
    QImage lastPixel = filled(QSize(1023, 369), qRgb(0, 0, 0));
    lastPixel.setPixel(1022, 368, qRgb(0, 0, 1));
    QImage firstPixel = filled(QSize(1023, 369), qRgb(255, 255, 255));
    firstPixel.setPixel(0, 0, qRgb(254, 255, 255));

    QTest::newRow("black") << filled(QSize(1023, 369), qRgb(0, 0, 0)) << true;
    QTest::newRow("grey") << filled(QSize(1023, 369), qRgb(128, 128, 128)) << true;
    QTest::newRow("one pixel") << filled(QSize(1, 1), qRgb(1, 2, 3)) << true;
    QTest::newRow("last pixel differs") << lastPixel << false;
    QTest::newRow("first pixel differs") << firstPixel << false;
    QTest::newRow("null") << QImage() << false;
}

void TestPictureCaptureFallback::oneColour()
{
    QFETCH(QImage, picture);
    QTEST(isOneColour(picture), "oneColour");
}

QTEST_MAIN(TestPictureCaptureFallback)
#include "tst_picture_capture_fallback.moc"
