// The main window's plain decisions: which window commands can be chosen in each window state,
// and which pixels count as over the plot for the bottom-axis title.
#include "WindowRules.h"

#include <QtTest>

class TestWindowRules : public QObject {
    Q_OBJECT

private slots:
    void windowCommands_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<bool>("maximise");

        QTest::newRow("restored") << int(Qt::WindowNoState) << false << true << true;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << true << true << false;
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << true << false << true;
        QTest::newRow("minimised from maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized) << true << false
                                                  << false;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << true << true << true;
        QTest::newRow("active") << int(Qt::WindowActive) << false << true << true;
    }
    void windowCommands()
    {
        QFETCH(int, state);
        QFETCH(bool, restore);
        QFETCH(bool, minimise);
        QFETCH(bool, maximise);
        const WindowCommandsEnabled expected{restore, minimise, maximise};
        QCOMPARE(windowCommandsEnabled(Qt::WindowStates(state)), expected);
    }

    void insidePlot_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("inside");

        // The plot's frame lines: left column 40, top row 20, right column 200, bottom row 120.
        QTest::newRow("centre") << QPoint(120, 70) << true;
        QTest::newRow("top left frame corner") << QPoint(40, 20) << true;
        QTest::newRow("left of the left frame") << QPoint(39, 70) << false;
        QTest::newRow("above the top frame") << QPoint(120, 19) << false;
        QTest::newRow("before the right frame") << QPoint(199, 70) << true;
        QTest::newRow("right frame") << QPoint(200, 70) << false;
        QTest::newRow("above the bottom frame") << QPoint(120, 119) << true;
        QTest::newRow("bottom frame") << QPoint(120, 120) << false;
        QTest::newRow("bottom right corner") << QPoint(200, 120) << false;
    }
    void insidePlot()
    {
        QFETCH(QPoint, pixel);
        QTEST(pointerInsidePlot(QRect(QPoint(40, 20), QPoint(200, 120)), pixel), "inside");
    }
};

QTEST_MAIN(TestWindowRules)
#include "tst_window_rules.moc"
