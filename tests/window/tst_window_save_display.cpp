// The "Chart" command on a real display: the picture is the screen over the chart's area, so a
// window lying over part of the chart is in it and the chart shows everywhere else, and an
// interval marked by the keys is in it after "Save" and "Chart" were chosen with the keys. No
// window manager is assumed: windows are placed and shown, and activated only by the program.
#include "AnsweringDialogs.h"
#include "GifReader.h"
#include "PictureCompare.h"
#include "ResultFiles.h"

#include "CaptureScreenRect.h"
#include "MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

constexpr QRgb Overlay = 0xFFC01890;

} // namespace

class TestWindowSaveDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName().startsWith(u"wayland"))
            QSKIP("a Wayland session gives no access to the screen's pixels");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(dir_.isValid());
    }

    void overlyingWindowIsInPicture()
    {
        AnsweringDialogs dialogs;
        TForm1 form(dialogs);
        showTypical(dialogs, form);
        if (QTest::currentTestFailed())
            return;

        // Over the chart's lower right part and beyond its bottom edge, into the analysis text.
        const QRect chart(form.Chart5sec->mapToGlobal(QPoint(0, 0)), form.Chart5sec->size());
        QWidget over(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QPalette palette = over.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(Overlay));
        over.setPalette(palette);
        over.setAutoFillBackground(true);
        over.setGeometry(QRect(chart.topLeft() + QPoint(700, 250), QSize(200, 200)));
        over.show();
        QVERIFY(QTest::qWaitForWindowExposed(&over));
        const QRect overlap = over.geometry().intersected(chart).translated(-chart.topLeft());
        QCOMPARE(overlap, QRect(700, 250, 200, 119));
        QTRY_COMPARE(CaptureScreenRect(chart).pixel(overlap.center()), Overlay);

        QImage expected = drawingOf(*form.Chart5sec);
        QPainter(&expected).fillRect(overlap, QColor::fromRgb(Overlay));
        const QString path = dir_.filePath(QStringLiteral("chart.gif"));
        dialogs.saveAnswers.push_back(path);
        form.btSaveClick();
        QVERIFY(dialogs.failures.empty());

        const QImage decoded = decodedGif(contentOf(path));
        QCOMPARE(decoded.size(), QSize(1023, 369));
        QCOMPARE(decoded.pixel(overlap.center()), Overlay);
        const std::optional<QPoint> differs = firstDifference(decoded, throughPalette(expected));
        QVERIFY2(!differs, differs ? qPrintable(QStringLiteral("differs at %1, %2").arg(differs->x()).arg(differs->y())) : "");
    }

    void markedIntervalIsInPicture()
    {
        AnsweringDialogs dialogs;
        TForm1 form(dialogs);
        showTypical(dialogs, form);
        if (QTest::currentTestFailed())
            return;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ResultChart &chart = *form.Chart5sec;
        chart.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chart.hasFocus());
        QTest::keyClick(&chart, Qt::Key_End);
        QCOMPARE(chart.markedBar(), 7);

        // The menu takes the keys from the chart while it is open; the mark stays for the copy.
        const QString path = dir_.filePath(QStringLiteral("marked.gif"));
        dialogs.saveAnswers.push_back(path);
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(form.mmSave->menu()->isVisible());
        QTest::keyClick(form.mmSave->menu(), Qt::Key_C);
        QTRY_VERIFY(QFileInfo::exists(path));
        QVERIFY(dialogs.failures.empty());

        const QImage decoded = decodedGif(contentOf(path));
        const QRect mark = intervalMarkOf(chart.layout(), chart.content().series[Series5secNpl][7], ChartFonts::standard());
        QCOMPARE(decoded.pixelColor(mark.topLeft()), chart.palette().color(QPalette::Highlight));
        const std::optional<QPoint> differs = firstDifference(decoded, throughPalette(drawingOf(chart)));
        QVERIFY2(!differs, differs ? qPrintable(QStringLiteral("differs at %1, %2").arg(differs->x()).arg(differs->y())) : "");
    }

private:
    // The typical result loaded through "Data" and shown at the screen's top left corner, its
    // chart painted once.
    void showTypical(AnsweringDialogs &dialogs, TForm1 &form)
    {
        dialogs.openAnswers.push_back(writeResultFile(dir_, QStringLiteral("typical.krp"), sampleLines(QStringLiteral("typical"))));
        form.mmOpenClick();
        QVERIFY(dialogs.failures.empty());
        form.move(0, 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!form.Chart5sec->PlotRect().isEmpty());
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowSaveDisplay)
#include "tst_window_save_display.moc"
