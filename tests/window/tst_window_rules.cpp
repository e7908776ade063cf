// The main window's plain decisions: which window commands can be chosen in each window state,
// and where results are opened from and exports proposed in each layout of the program.
#include "ResultFolders.h"
#include "WindowRules.h"

#include <QtTest>

namespace {

// The folder rules take the existence check as a parameter, so each row's list stands in for the
// disk and no real folder is looked at. Matching is by exact string: with "/b/build/Data" in the
// list, "/b/build/Data/" counts as missing.
FolderExists folderIn(const QStringList &existing)
{
    // Captured by copy, so the check stays usable after the caller's list has gone.
    return [existing](const QString &folder) { return existing.contains(folder); };
}

} // namespace

// Each slot runs once for every row of the "_data" function of the same name. The rules under test
// receive plain values, so no window is built here.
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
        // Both flags are set at once: Restore is offered because the window is minimised, yet
        // Maximise stays off because it is already maximised underneath. With the minimised flag
        // alone, as in the row above, Maximise is on.
        QTest::newRow("minimised from maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized) << true << false
                                                  << false;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << true << true << true;
        // The active flag says nothing about size, so the answers equal those of the restored row.
        QTest::newRow("active") << int(Qt::WindowActive) << false << true << true;
    }
    void windowCommands()
    {
        QFETCH(int, state);
        QFETCH(bool, restore);
        QFETCH(bool, minimise);
        QFETCH(bool, maximise);
        // The braces fill the fields by position and all three are bool, so a swapped order would
        // still compile and compare the wrong commands.
        const WindowCommandsEnabled expected{restore, minimise, maximise};
        QCOMPARE(windowCommandsEnabled(Qt::WindowStates(state)), expected);
    }

    void resultFolders_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("results");

        const QString docs = QStringLiteral("/home/u/Documents/Tallyscope/");
        QTest::newRow("portable: Data beside") << QStringLiteral("/opt/tallyscope-3.01/")
                                               << QStringList{QStringLiteral("/opt/tallyscope-3.01/Data")}
                                               << QStringLiteral("/opt/tallyscope-3.01/Data")
                                               << QStringLiteral("/opt/tallyscope-3.01/Results");
        // "Data" alone decides the layout: "Results" is expected beside the program although it
        // does not exist there and does exist under the documents. The program folder comes
        // without a closing slash here and with one above; both must join cleanly.
        QTest::newRow("portable without Results") << QStringLiteral("/b/build")
                                                  << QStringList{QStringLiteral("/b/build/Data"), docs + "Results"}
                                                  << QStringLiteral("/b/build/Data") << QStringLiteral("/b/build/Results");
        QTest::newRow("installed: nothing beside") << QStringLiteral("/usr/bin/") << QStringList{} << docs + "Data"
                                                   << docs + "Results";
        QTest::newRow("installed: Results beside is not Data") << QStringLiteral("/usr/bin/")
                                                               << QStringList{QStringLiteral("/usr/bin/Results")}
                                                               << docs + "Data" << docs + "Results";
    }
    void resultFolders()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, existing);
        QFETCH(QString, data);
        QFETCH(QString, results);
        const ResultFolders expected{data, results};
        // The leading :: is needed because this slot has the free function's name and would hide
        // it.
        QCOMPARE(::resultFolders(program, QStringLiteral("/home/u/Documents"), folderIn(existing)), expected);
    }

    void nearestExistingFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("nearest");

        const QString results = QStringLiteral("/home/u/Documents/Tallyscope/Results");
        QTest::newRow("exists") << results << QStringList{results, QStringLiteral("/home/u")} << results;
        QTest::newRow("parent exists") << results << QStringList{QStringLiteral("/home/u/Documents/Tallyscope")}
                                       << QStringLiteral("/home/u/Documents/Tallyscope");
        // Two ancestors exist and the nearer one must win over "/home".
        QTest::newRow("documents only") << results
                                        << QStringList{QStringLiteral("/home/u/Documents"), QStringLiteral("/home")}
                                        << QStringLiteral("/home/u/Documents");
        QTest::newRow("no documents folder") << results << QStringList{QStringLiteral("/home/u")}
                                             << QStringLiteral("/home/u");
        // Even the root is not in the list, so the climb has to end there without asking for its
        // existence.
        QTest::newRow("nothing: the root") << results << QStringList{} << QStringLiteral("/");
        // The closing slash must be gone from the result, and the folder itself found rather than
        // its parent.
        QTest::newRow("closing slash") << results + "/" << QStringList{results} << results;
    }
    void nearestExistingFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, existing);
        QTEST(::nearestExistingFolder(folder, folderIn(existing)), "nearest");
    }
};

QTEST_MAIN(TestWindowRules)
#include "tst_window_rules.moc"
