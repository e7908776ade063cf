// The screen capture on a real display: what lies over the captured area is in the picture, the
// picture has the rectangle's size at any scale, and what lies beyond the screen is black. Run
// once at scale 1 and once with QT_SCALE_FACTOR=2, where the screen's pixels outnumber the
// rectangle's. No window manager is assumed: windows are placed, never activated.
#include "CaptureScreenRect.h"
#include "ColourWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

constexpr QRgb Red = 0xFFD02020;
constexpr QRgb Blue = 0xFF2040C0;


QRect screenRectOf(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

} // namespace

class TestExportCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void overlyingWindowIsInPicture();
    void partBeyondScreenIsBlack();
    void emptyRectangleGivesNoPicture();
};

void TestExportCapture::initTestCase()
{
    if (!screenPixelsReadable())
        QSKIP("a Wayland session, Xwayland too, gives no access to the screen's pixels");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The scaled run is only worth its name when the scale took effect.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(),
             qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

void TestExportCapture::overlyingWindowIsInPicture()
{
    const auto chart = colourWindow(QRect(40, 40, 300, 200), Red);
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    const auto over = colourWindow(QRect(200, 120, 200, 150), Blue);
    QVERIFY(QTest::qWaitForWindowExposed(over.get()));

    const QRect rect = screenRectOf(*chart);
    const QRect overlap = screenRectOf(*over).intersected(rect).translated(-rect.topLeft());
    QCOMPARE(overlap, QRect(160, 80, 140, 120));
    QImage picture;
    QTRY_VERIFY((picture = CaptureScreenRect(rect)).pixel(overlap.center()) == Blue
                && picture.pixel(10, 10) == Red);

    QCOMPARE(picture.size(), rect.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), overlap.contains(x, y) ? Blue : Red);
}

void TestExportCapture::partBeyondScreenIsBlack()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto chart = colourWindow(QRect(screen.right() - 99, screen.top() + 20, 300, 60), Red);
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));

    const QRect rect = screenRectOf(*chart);
    QCOMPARE(rect.left(), screen.right() - 99);
    QImage picture;
    QTRY_VERIFY((picture = CaptureScreenRect(rect)).pixel(50, 30) == Red);

    QCOMPARE(picture.size(), rect.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), x < 100 ? Red : qRgb(0, 0, 0));
}

void TestExportCapture::emptyRectangleGivesNoPicture()
{
    QVERIFY(CaptureScreenRect(QRect(10, 10, 0, 5)).isNull());
    QVERIFY(CaptureScreenRect(QRect(10, 10, 5, 0)).isNull());
}

QTEST_MAIN(TestExportCapture)
#include "tst_export_capture.moc"
