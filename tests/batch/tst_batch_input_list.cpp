// The run's packed list of input paths: every path given back exactly as it was given, in its
// place, whatever its folder, its letters or its length.
#include "InputList.h"

#include <QTest>

class TestBatchInputList : public QObject {
    Q_OBJECT
private slots:
    void empty()
    {
        const InputList list;
        QVERIFY(list.isEmpty());
        QCOMPARE(list.size(), 0);
    }

    // Paths one after another as a run lists them: a folder's files, files given alone, a folder
    // met again after another one.
    void pathsAsGiven_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("one folder") << QStringList{"/s/a.krp", "/s/b.krp", "/s/c.krp"};
        QTest::newRow("folders in turn") << QStringList{"/s/a.krp", "/t/a.krp", "/s/b.krp", "/s/sub/a.krp", "/s/c.krp"};
        QTest::newRow("no folder") << QStringList{"a.krp", "./a.krp", "b.krp", "/a.krp", "c"};
        QTest::newRow("Cyrillic and other scripts")
            << QStringList{"/исследование/Иванов.krp", "/исследование/Ивaнов.krp", "/s/\U0001F600.krp", "/s/日本.krp"};
        QTest::newRow("a Windows path with backslashes") << QStringList{"C:\\study\\a.krp", "C:/study/b.krp"};
        QTest::newRow("an empty name and an empty path") << QStringList{"/s/", "", "/s/a.krp"};
        // Each name kept as what follows the part it shares with the one before: a name that is
        // the beginning of the one before, one that goes on from it, one that shares a letter
        // of a character's UTF-8 bytes alone, again and again past the names kept whole.
        QStringList shared;
        for (int i = 0; i < 40; ++i)
            shared << QStringLiteral("/s/ab%1.krp").arg(i % 3) << QStringLiteral("/s/ab") << QStringLiteral("/s/abж")
                   << QStringLiteral("/s/abз.krp");
        QTest::newRow("names that share their beginnings") << shared;
        // A Windows file name may hold an unpaired half of a UTF-16 pair, which UTF-8 cannot spell.
        QTest::newRow("a lone surrogate")
            << QStringList{"/s/a.krp", QStringLiteral("/s/x") + QChar(char16_t(0xD800)) + QStringLiteral(".krp"),
                           QStringLiteral("/s/") + QChar(char16_t(0xDC00)), "/s/b.krp"};
    }
    void pathsAsGiven()
    {
        QFETCH(QStringList, paths);
        InputList list;
        for (const QString &path : paths)
            list.append(path);
        QCOMPARE(list.size(), paths.size());
        QVERIFY(!list.isEmpty());
        for (qsizetype i = 0; i < paths.size(); ++i)
            QCOMPARE(list[i], paths[i]);
    }

    // Over many blocks, with names longer than a block among them, each path keeps its place.
    void manyAndLongPaths()
    {
        constexpr int Count = 30000;
        const auto pathOf = [](int i) {
            if (i % 5000 == 17)
                return QStringLiteral("/s/") + QString(70000 + i % 3, QChar(u'ж'));
            return QStringLiteral("/study/%1/P%2_2026-12-01.krp").arg(i / 1000).arg(i);
        };
        InputList list;
        for (int i = 0; i < Count; ++i)
            list.append(pathOf(i));
        QCOMPARE(list.size(), Count);
        for (int i = 0; i < Count; ++i)
            QCOMPARE(list[i], pathOf(i));
    }
};

QTEST_APPLESS_MAIN(TestBatchInputList)
#include "tst_batch_input_list.moc"
