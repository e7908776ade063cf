// The companion's run from its options to its exit status: what stops it before any work (and
// leaves Ctrl+C to end the process until then), a folder without files, a run that writes
// everything, and one stopped by Ctrl+C.
#include "CompanionRun.h"
#include "ExportRun.h"
#include "SampleData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// The console's text of one run: what went to its stream.
class CapturedConsole {
public:
    CapturedConsole()
        : stream_(std::tmpfile(), &std::fclose)
        , console_(stream_.get(), false)
    {
    }

    Console &console() { return console_; }
    QString text()
    {
        std::fflush(stream_.get());
        std::rewind(stream_.get());
        QByteArray bytes;
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, stream_.get()))
            bytes.append(buffer, qsizetype(read));
        return QString::fromLocal8Bit(bytes);
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> stream_;
    Console console_;
};

} // namespace

class TestBatchRun : public QObject {
    Q_OBJECT
private slots:
    void status_data()
    {
        QTest::addColumn<QString>("input");        // below the temporary folder; "sample" for the typical sample
        QTest::addColumn<QString>("summary");      // below the temporary folder; empty: the default
        QTest::addColumn<int>("interrupts");       // Ctrl+C pressed before the first file
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("armed");           // whether Ctrl+C was handed to the run
        QTest::addColumn<QString>("told");

        QTest::newRow("missing path") << "absent" << QString() << 0 << int(BadUsage) << false
                                      << QStringLiteral("нет такого файла или папки");
        QTest::newRow("summary is the input") << "sample" << "input.krp" << 0 << int(BadUsage) << false
                                              << QStringLiteral("читает этот запуск");
        QTest::newRow("summary in place of a folder") << "sample" << "folder" << 0 << int(BadUsage) << false
                                                      << QStringLiteral("это папка, а не обычный файл");
        QTest::newRow("folder without files") << "empty" << QString() << 0 << int(SomeNotWritten) << true
                                              << QStringLiteral("нет файлов результатов");
        QTest::newRow("everything written") << "sample" << QString() << 0 << int(AllWritten) << true << QString();
        QTest::newRow("stopped before the first file") << "sample" << QString() << 1 << InterruptedStatus << true
                                                       << QStringLiteral("прервано: обработано 0 из 1");
    }
    void status()
    {
        QFETCH(QString, input);
        QFETCH(QString, summary);
        QFETCH(int, interrupts);
        QFETCH(bool, armed);
        QFETCH(QString, told);
        const QTemporaryDir folder;   // each row its own: a summary written stays
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        QVERIFY(dir.mkpath(QStringLiteral("empty")) && dir.mkpath(QStringLiteral("folder")));
        if (input == u"sample") {
            QVERIFY(QFile::copy(sampleDataPath(QStringLiteral("typical")), dir.filePath(QStringLiteral("input.krp"))));
            input = QStringLiteral("input.krp");
        }
        ExportOptions options;
        options.paths = {dir.filePath(input)};
        options.outputFolder = dir.filePath(QStringLiteral("out"));
        options.summaryPath = summary.isEmpty() ? dir.filePath(QStringLiteral("out/summary.csv")) : dir.filePath(summary);
        options.quiet = true;
        const std::atomic<int> pressed = interrupts;
        int armings = 0;
        CapturedConsole console;

        const int status = runCompanion(options, '.', pressed, [&armings] { ++armings; }, console.console());

        QTEST(status, "status");
        QCOMPARE(armings, armed ? 1 : 0);
        const QString text = console.text();
        if (told.isEmpty())
            QVERIFY2(text.isEmpty(), qPrintable(text));
        else
            QVERIFY2(text.contains(told), qPrintable(text));
        if (status == AllWritten)
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out/summary.csv"))));
    }

    // The comparison instead of the outputs: its folder must be one that can be written.
    void comparisonIntoAFile()
    {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ExportOptions options;
        options.paths = {sampleDataPath(QStringLiteral("typical")), sampleDataPath(QStringLiteral("falling"))};
        options.comparePath = dir.filePath(QStringLiteral("blocker/compare.pdf"));
        const std::atomic<int> pressed = 0;
        int armings = 0;
        CapturedConsole console;

        QCOMPARE(runCompanion(options, '.', pressed, [&armings] { ++armings; }, console.console()), int(BadUsage));
        QCOMPARE(armings, 0);
        QVERIFY(!console.text().isEmpty());
    }
};

QTEST_MAIN(TestBatchRun)
#include "tst_batch_run.moc"
