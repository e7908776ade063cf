// The companion against the viewer on a real display: for every sample, the tool's analysis text,
// chart picture and report are the very bytes that the viewer's "Save" entries write for the file
// as loaded, with the chart unobstructed and the pointer never over it.
#include "ExportTool.h"
#include "SampleData.h"
#include "ResultFiles.h"
#include "WindowFixture.h"

#include <QDir>
#include <QHashSeed>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

class TestBatchViewerMatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName().startsWith(u"wayland"))
            QSKIP("a Wayland session gives no access to the screen's pixels");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The program's own application set-up: its style and its toolkit texts, and the hash
        // seed its main sets.
        QHashSeed::setDeterministicGlobalSeed();
        prepareApplication(*qApp);
        // The report's creation date is the moment of writing, unless fixed as here for both.
        qputenv("SOURCE_DATE_EPOCH", SourceDateEpoch);
        QVERIFY(dir_.isValid());
        // Away from where the chart will be.
        QCursor::setPos(1279, 1023);
    }

    void sameBytesAsViewer_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("locale");   // the user's, which gives the decimal separator
        QTest::addColumn<QString>("stem");
        QTest::newRow("typical") << "typical" << "C" << "P0412_2026-12-01";
        QTest::newRow("many errors") << "many-errors" << "C" << "P0587_2026-12-03";
        QTest::newRow("falling") << "falling" << "C" << "P0633_2026-12-08";
        QTest::newRow("comma, Russian separator") << "comma" << "ru_RU.UTF-8" << "P0701_2026-12-15";
        // Written under the other regional setting, read the same.
        QTest::newRow("typical, Russian separator") << "typical" << "ru_RU.UTF-8" << "P0412_2026-12-01";
        QTest::newRow("comma, point separator") << "comma" << "C.UTF-8" << "P0701_2026-12-15";
    }

    void sameBytesAsViewer()
    {
        QFETCH(QString, sample);
        QFETCH(QString, locale);
        QFETCH(QString, stem);
        const QString out = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
        const ToolRun run = runExportTool({QStringLiteral("--pdf"), QStringLiteral("-o"), out, sampleDataPath(sample)},
                                          {QStringLiteral("LC_ALL=") + locale,
                                           QStringLiteral("SOURCE_DATE_EPOCH=") + QLatin1String(SourceDateEpoch)});
        QVERIFY2(run.exitCode == 0, run.output.constData());

        QLocale::setDefault(QLocale(locale));
        WindowFixture window;
        const QString why = window.showLoaded(sampleDataPath(sample));
        QLocale::setDefault(QLocale::c());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QString base = out + u'/' + stem;
        window.dialogs.saveAnswers = {out + QStringLiteral("/viewer.txt"), out + QStringLiteral("/viewer.gif"),
                                      out + QStringLiteral("/viewer.pdf")};
        window.mainWindow.action(MainCommand::SaveAnalysis)->trigger();
        window.mainWindow.action(MainCommand::SaveChart)->trigger();
        window.mainWindow.action(MainCommand::SaveReport)->trigger();
        QVERIFY(window.dialogs.failures.empty());
        QCOMPARE(window.dialogs.saveShown.back().fileName,
                 window.mainWindow.appDir() + QStringLiteral("Results/") + stem + QStringLiteral(" Krepelin.pdf"));

        QCOMPARE(contentOf(base + QStringLiteral(" Krepelin.txt")), contentOf(out + QStringLiteral("/viewer.txt")));
        QCOMPARE(contentOf(base + QStringLiteral(" Krepelin.gif")), contentOf(out + QStringLiteral("/viewer.gif")));
        QCOMPARE(contentOf(base + QStringLiteral(" Krepelin.pdf")), contentOf(out + QStringLiteral("/viewer.pdf")));
    }

    // The report of the viewer takes the analysis as the user has edited it.
    void reportTakesEditedText()
    {
        WindowFixture window;
        QVERIFY(window.showLoaded(sampleDataPath(QStringLiteral("typical"))).isEmpty());
        analysisTextOf(window.mainWindow)->appendPlainText(QStringLiteral("Заключение психолога: норма"));
        const QString path = dir_.filePath(QStringLiteral("edited.pdf"));
        window.dialogs.saveAnswers = {path};
        window.mainWindow.action(MainCommand::SaveReport)->trigger();
        QVERIFY(window.dialogs.failures.empty());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Заключение психолога: норма")));
    }

    void reportFollowsChartInSaveMenu()
    {
        WindowFixture window;
        QStringList entries;
        for (const QAction *action : window.mainWindow.action(MainCommand::Save)->menu()->actions())
            entries += action->text();
        QCOMPARE(entries, QStringList({QStringLiteral("&Analysis"), QStringLiteral("&Chart"), QStringLiteral("&Report")}));
    }

private:
    static constexpr const char *SourceDateEpoch = "1798675200";
    QTemporaryDir dir_;
};

QTEST_MAIN(TestBatchViewerMatch)
#include "tst_batch_viewer_match.moc"
