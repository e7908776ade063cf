// The screen capture on a real display: what lies over the captured area is in the picture, the
// picture has the rectangle's size at any scale, and what lies beyond the screen is black. Run
// once at scale 1 and once with QT_SCALE_FACTOR=2, where the screen's pixels outnumber the
// rectangle's. No window manager is assumed: windows are placed, never activated.
#include "CaptureScreenRect.h"
#include "ColourWindow.h"
#include "SettledScreenCopy.h"

#include <QApplication>
#include <QElapsedTimer>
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

QImage flat(const QSize &size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestPictureCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void overlyingWindowIsInPicture();
    void partBeyondScreenIsBlack();
    void emptyRectangleGivesNoPicture();
    void settledOnceClosedWindowIsGone();
    void settledKeepsWhatStaysOver();
    void cleanup()
    {
        area_.reset();
        cover_.reset();
    }

private:
    // A red area with a blue window over part of it, both on the screen.
    void coverArea();

    std::unique_ptr<QWidget> area_;
    std::unique_ptr<QWidget> cover_;
    QRect areaRect_;
    QRect coverRect_;
};

void TestPictureCapture::initTestCase()
{
    if (!screenPixelsReadable())
        QSKIP("a Wayland session, Xwayland too, gives no access to the screen's pixels");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The scaled run is only worth its name when the scale took effect.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(),
             qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

void TestPictureCapture::overlyingWindowIsInPicture()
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

void TestPictureCapture::partBeyondScreenIsBlack()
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

void TestPictureCapture::emptyRectangleGivesNoPicture()
{
    QVERIFY(CaptureScreenRect(QRect(10, 10, 0, 5)).isNull());
    QVERIFY(CaptureScreenRect(QRect(10, 10, 5, 0)).isNull());
}

// A window closed over the area, and no event handled since: the copy waits until the screen
// shows the area's own drawing where the window lay.
void TestPictureCapture::coverArea()
{
    area_ = colourWindow(QRect(40, 40, 300, 200), Red);
    QVERIFY(QTest::qWaitForWindowExposed(area_.get()));
    cover_ = colourWindow(QRect(200, 120, 200, 150), Blue);
    QVERIFY(QTest::qWaitForWindowExposed(cover_.get()));
    areaRect_ = screenRectOf(*area_);
    coverRect_ = screenRectOf(*cover_);
    QTRY_COMPARE(CaptureScreenRect(areaRect_).pixel(coverRect_.center() - areaRect_.topLeft()), Blue);
}

void TestPictureCapture::settledOnceClosedWindowIsGone()
{
    coverArea();
    if (QTest::currentTestFailed())
        return;
    cover_->hide();
    const QImage copy = settledScreenCopy(areaRect_, coverRect_, [&] { return flat(areaRect_.size(), Red); });
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32), flat(areaRect_.size(), Red));
}

// Another window that stays over the area where one closed is in the copy, taken after the
// patience given at most.
void TestPictureCapture::settledKeepsWhatStaysOver()
{
    coverArea();
    if (QTest::currentTestFailed())
        return;
    QElapsedTimer waited;
    waited.start();
    const QImage copy = settledScreenCopy(areaRect_, coverRect_, [&] { return flat(areaRect_.size(), Red); },
                                          std::chrono::milliseconds(300));
    QVERIFY(waited.elapsed() >= 300);
    QVERIFY(waited.elapsed() < 3000);
    QCOMPARE(copy.pixel(coverRect_.center() - areaRect_.topLeft()), Blue);
    QCOMPARE(copy.pixel(10, 10), Red);
}

QTEST_MAIN(TestPictureCapture)
#include "tst_picture_capture.moc"
