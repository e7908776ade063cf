// The About window: how it is put away, where it opens, and which of its controls explain
// themselves.
#include "WindowFixture.h"

#include "ShadowLabel.h"
#include "TallyscopeStyle.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Drives the About window with the main window's own command and checks where it stands, what puts
// it away and which parts carry tooltips. Tests that show it build a fresh Windows each time, so
// neither a place nor a closed state reaches the next row.
struct Windows : WindowFixture {
    void showAbout()
    {
        mainWindow.runWindowCommand(WindowCommand::About);
        about.activateWindow();
        // Exposure comes later than the command, and callers go on to read the frame and send
        // keys.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
    }
};

} // namespace

class TestWindowAbout : public QObject {
    Q_OBJECT

private slots:
    // "data" tells putting away from agreeing: OK, Enter and Return enable the Data command, while
    // the close box hides the window and leaves it disabled.
    void putAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("data");

        QTest::newRow("ok") << QStringLiteral("ok") << false << true;
        QTest::newRow("enter") << QStringLiteral("enter") << false << true;
        QTest::newRow("return") << QStringLiteral("return") << false << true;
        QTest::newRow("close box") << QStringLiteral("close") << false << false;
        QTest::newRow("escape does nothing") << QStringLiteral("escape") << true << false;
    }
    void putAway()
    {
        QFETCH(QString, how);
        Windows windows;
        windows.showAbout();
        if (how == u"ok")
            okButtonOf(windows.about)->click();
        else if (how == u"close")
            windows.about.close();
        else
            QTest::keyClick(&windows.about, how == u"escape" ? Qt::Key_Escape
                                            : how == u"enter" ? Qt::Key_Enter
                                                              : Qt::Key_Return);
        QTEST(windows.about.isVisible(), "shown");
        QTEST(windows.mainWindow.action(MainCommand::Data)->isEnabled(), "data");
    }

    void opensCentredThenWhereLeft()
    {
        Windows windows;
        windows.showAbout();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect outer = windows.about.frameGeometry();
        // Centred by the outer frame on the whole primary screen: a 400 wide frame on a 1920 wide
        // screen starts 760 from its left edge.
        QCOMPARE(outer.topLeft(), QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                         screen.top() + (screen.height() - outer.height()) / 2));

        const QPoint left(23, 41);
        windows.about.move(left);
        windows.mainWindow.runWindowCommand(WindowCommand::About);   // already shown: stays put
        QCOMPARE(windows.about.frameGeometry().topLeft(), left);

        // Hidden and shown again, the window must keep the moved place and not be centred anew.
        okButtonOf(windows.about)->click();
        windows.mainWindow.runWindowCommand(WindowCommand::About);
        QVERIFY(windows.about.isVisible());
        QCOMPARE(windows.about.frameGeometry().topLeft(), left);
    }

    void onlyProductLabelAndPictureHaveTooltips()
    {
        AboutWindow about;
        const QList<QWidget *> explained{partOf<QWidget>(about, "programName"), partOf<QWidget>(about, "programIcon")};
        // The search is recursive, so a tooltip on a nested widget fails too.
        for (QWidget *widget : about.findChildren<QWidget *>()) {
            if (explained.contains(widget)) {
                QVERIFY(!widget->toolTip().isEmpty());
                QCOMPARE(widget->toolTipDuration(), 2500);
            } else {
                QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->toolTip()));
            }
        }
        TallyscopeStyle style;
        QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    }
};

QTEST_MAIN(TestWindowAbout)
#include "tst_window_about.moc"
