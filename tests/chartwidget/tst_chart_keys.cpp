// Which interval each key selects on the chart, from every kind of selection before it.
#include "IntervalKeys.h"

#include <QtTest>

// Qt Test pairs each function here with the _data function of the same name and runs it once per
// row of that table.
class TestChartKeys : public QObject {
    Q_OBJECT
private slots:
    void selects_data();
    void selects();
    void selectsNothing_data();
    void selectsNothing();
};

void TestChartKeys::selects_data()
{
    // Rows cast keys and modifiers to int because a value streamed into a row must have exactly
    // the type its column declares.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("bar");

    QTest::newRow("Right from none: the first") << int(Qt::Key_Right) << 0 << -1 << 0;
    QTest::newRow("Left from none: the last") << int(Qt::Key_Left) << 0 << -1 << 7;
    QTest::newRow("Home from none") << int(Qt::Key_Home) << 0 << -1 << 0;
    QTest::newRow("End from none") << int(Qt::Key_End) << 0 << -1 << 7;
    QTest::newRow("Right steps on") << int(Qt::Key_Right) << 0 << 3 << 4;
    QTest::newRow("Left steps back") << int(Qt::Key_Left) << 0 << 3 << 2;
    QTest::newRow("Right stops at the last") << int(Qt::Key_Right) << 0 << 7 << 7;
    QTest::newRow("Left stops at the first") << int(Qt::Key_Left) << 0 << 0 << 0;
    QTest::newRow("Home from the middle") << int(Qt::Key_Home) << 0 << 5 << 0;
    QTest::newRow("End from the middle") << int(Qt::Key_End) << 0 << 2 << 7;
    // With 8 bars the valid indices are 0 to 7, so a selection of 8 is treated like -1: Right
    // gives 0 instead of stopping at 7.
    QTest::newRow("a selection past the bars counts as none") << int(Qt::Key_Right) << 0 << 8 << 0;
    // Some platforms set the keypad modifier on ordinary arrow keys, so it must not block a step
    // the way Ctrl does.
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 1 << 2;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 1 << 0;
}

void TestChartKeys::selects()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, selected);
    // The bar count is fixed at 8, which is why the rows expect 7 wherever the last interval is
    // meant.
    const std::optional<int> bar = barSelectedByKey(key, Qt::KeyboardModifiers(modifiers), selected, 8);
    // QVERIFY leaves the function on failure, so the next line does not dereference an empty
    // optional.
    QVERIFY(bar);
    QTEST(*bar, "bar");
}

void TestChartKeys::selectsNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("count");

    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 8;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 8;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 8;
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 8;
    QTest::newRow("Meta+Home") << int(Qt::Key_Home) << int(Qt::MetaModifier) << 8;
    // Without bars there is no index to give, so the answer is an empty optional, not 0 or -1.
    QTest::newRow("Right without bars") << int(Qt::Key_Right) << 0 << 0;
    QTest::newRow("End without bars") << int(Qt::Key_End) << 0 << 0;
}

void TestChartKeys::selectsNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, count);
    // Nothing is selected beforehand, so an empty result cannot come from a step that was stopped
    // at either end.
    QCOMPARE(barSelectedByKey(key, Qt::KeyboardModifiers(modifiers), -1, count), std::nullopt);
}

QTEST_MAIN(TestChartKeys)
#include "tst_chart_keys.moc"
