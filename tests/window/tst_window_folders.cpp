// Where the main window opens and proposes when its folders are missing, as in the installed
// layout before the user has made them: the open dialog starts in the nearest folder that exists,
// and before a save dialog the user is told where the name would have gone and may have "Results"
// created with one answer. The window creates no folder unasked.
#include "ResultFiles.h"
#include "WindowFixture.h"

#include "SaveMessages.h"

#include <QDir>
#include <QtTest>

class TestWindowFolders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(samples_.isValid());
        typical_ = writeResultFile(samples_, QStringLiteral("typical.krp"), sampleLines(QStringLiteral("typical")));
    }
    void init() { QVERIFY(home_.isValid()); }
    void cleanup() { home_.remove(); home_ = {}; }

    void openStartsInNearestFolder()
    {
        const QString own = home_.filePath(QStringLiteral("Tallyscope"));
        ViewerFolders folders = runFolders();
        folders.results.data = own + QStringLiteral("/Data");
        WindowFixture window(folders);
        window.confirmAbout();
        window.open(QString());
        QVERIFY(QDir(home_.path()).mkpath(window.mainWindow.folders().data));
        window.open(QString());
        QCOMPARE(window.dialogs.openShown.size(), 2u);
        QCOMPARE(window.dialogs.openShown[0].initialFolder, home_.path());
        QCOMPARE(window.dialogs.openShown[1].initialFolder, window.mainWindow.folders().data);
        QVERIFY(window.dialogs.questions.empty());
    }

    void missingResultsIsOffered_data()
    {
        QTest::addColumn<bool>("chart");   // "Chart", else "Analysis"
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("fileInTheWay");   // a file named "Tallyscope" where the folder would go
        QTest::addColumn<bool>("created");

        for (const bool chart : {false, true}) {
            const char *name = chart ? "chart" : "analysis";
            QTest::addRow("%s: yes creates it", name) << chart << true << false << true;
            QTest::addRow("%s: no creates nothing", name) << chart << false << false << false;
            QTest::addRow("%s: yes, but a file is in the way", name) << chart << true << true << false;
        }
    }
    void missingResultsIsOffered()
    {
        QFETCH(bool, chart);
        QFETCH(bool, answer);
        QFETCH(bool, fileInTheWay);
        QFETCH(bool, created);
        const QString own = home_.filePath(QStringLiteral("Tallyscope"));
        if (fileInTheWay)
            writeBytes(own, "not a folder");
        ViewerFolders folders = runFolders();
        folders.results.results = own + QStringLiteral("/Results");
        WindowFixture window(folders);
        window.load(typical_);
        const QString name = QStringLiteral("P0412_2026-12-01 Krepelin") + (chart ? ".gif" : ".txt");

        window.dialogs.questionAnswers = {answer, answer};
        QAction *save = chart ? window.mainWindow.action(MainCommand::SaveChart) : window.mainWindow.action(MainCommand::SaveAnalysis);
        save->trigger();
        save->trigger();

        QCOMPARE(QFileInfo(window.mainWindow.folders().results).isDir(), created);
        // Once created, the folder is there for the next save, which asks nothing.
        QCOMPARE(window.dialogs.questions.size(), created ? 1u : 2u);
        for (const QString &part : {window.mainWindow.folders().results, name, home_.path()})
            QVERIFY2(window.dialogs.questions.front().contains(part), qPrintable(window.dialogs.questions.front()));
        QCOMPARE(window.dialogs.failures.size(), fileInTheWay ? 2u : 0u);
        if (fileInTheWay)
            QVERIFY2(window.dialogs.failures.front().text.startsWith(
                         QStringLiteral("Папку \"%1\" не удалось создать: ").arg(window.mainWindow.folders().results)),
                     qPrintable(window.dialogs.failures.front().text));
        QCOMPARE(window.dialogs.saveShown.size(), 2u);
        const QString folder = created ? window.mainWindow.folders().results : home_.path();
        for (const SaveDialogSettings &shown : window.dialogs.saveShown) {
            QCOMPARE(shown.fileName, folder + QLatin1Char('/') + name);
            if (chart)
                QCOMPARE(shown.initialFolder, folder);
        }
        const QStringList entries = QDir(home_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(entries, created || fileInTheWay ? QStringList{QStringLiteral("Tallyscope")} : QStringList{});
    }

private:
    QTemporaryDir samples_;
    QTemporaryDir home_;
    QString typical_;
};

QTEST_MAIN(TestWindowFolders)
#include "tst_window_folders.moc"
