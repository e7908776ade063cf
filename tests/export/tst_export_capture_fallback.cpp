// Without access to the screen's pixels (here the offscreen platform) the capture gives no
// picture, so that the caller draws the chart itself.
#include "CaptureScreenRect.h"

#include <QGuiApplication>
#include <QTest>

class TestExportCaptureFallback : public QObject {
    Q_OBJECT
private slots:
    void noPicture();
};

void TestExportCaptureFallback::noPicture()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(CaptureScreenRect(QRect(0, 0, 1023, 369)).isNull());
}

QTEST_MAIN(TestExportCaptureFallback)
#include "tst_export_capture_fallback.moc"
