// The run's table of output names given out: each name found with the file that took it, and no
// other name found, however many there are.
#include "TakenNames.h"

#include <QTest>

class TestBatchTakenNames : public QObject {
    Q_OBJECT
private slots:
    void nothingTakenYet()
    {
        const TakenNames taken(4);
        QCOMPARE(taken.holder(QStringLiteral("Иванов")), std::nullopt);
        QCOMPARE(taken.holder(QString()), std::nullopt);
    }

    // Names that differ in a way a careless table would not see.
    void onlyTheSameName_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("longer") << QStringLiteral("Иванов (2)");
        QTest::newRow("shorter") << QStringLiteral("Иван");
        QTest::newRow("another case") << QStringLiteral("иванов");
        QTest::newRow("a letter of another script") << QStringLiteral("Ивaнов");   // Latin a
        QTest::newRow("empty") << QString();
    }
    void onlyTheSameName()
    {
        QFETCH(QString, other);
        TakenNames taken(1);
        taken.take(QStringLiteral("Иванов"), 7);
        QCOMPARE(taken.holder(QStringLiteral("Иванов")), std::optional(7));
        QCOMPARE(taken.holder(other), std::nullopt);
    }

    // Over many blocks of names, with the table as full as it is made to be, every name keeps its file.
    void manyNames()
    {
        constexpr int Count = 100000;
        TakenNames taken(Count);
        for (int i = 0; i < Count; ++i)
            taken.take(QStringLiteral("P%1_2026-12-01").arg(i), Count - i);
        for (int i = 0; i < Count; ++i)
            QCOMPARE(taken.holder(QStringLiteral("P%1_2026-12-01").arg(i)), std::optional(Count - i));
        QCOMPARE(taken.holder(QStringLiteral("P%1_2026-12-01").arg(Count)), std::nullopt);
        QCOMPARE(taken.holder(QStringLiteral("P1_2026-12-0")), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestBatchTakenNames)
#include "tst_batch_taken_names.moc"
