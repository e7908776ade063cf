// The main window's plain decisions: which window commands can be chosen in each window state.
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
};

QTEST_MAIN(TestWindowRules)
#include "tst_window_rules.moc"
