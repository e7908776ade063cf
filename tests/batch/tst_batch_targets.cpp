// Where the companion writes, judged by the files themselves: an output's name that leads to an
// input, to another output or to the summary is refused; a result file at the summary's place stays
// an input; one run at a time holds an output folder; a summary that appeared during the run stays;
// a killed run leaves no temporary file; and a file whose name is not UTF-8 (Windows-1251 bytes, as
// copied from a Windows machine) is read, named with its bytes written out and given its outputs.
#include "ExportTool.h"
#include "ResultFiles.h"
#include "SampleData.h"

#include "SaveMessages.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString TypicalText = QStringLiteral("P0412_2026-12-01 Krepelin.txt");
const QString FallingText = QStringLiteral("P0633_2026-12-08 Krepelin.txt");

// The bytes at a path as the system has them, a link followed; "<nothing>" where nothing is.
QByteArray bytesAt(const QByteArray &path)
{
    const int descriptor = ::open(path.constData(), O_RDONLY);
    if (descriptor < 0)
        return "<nothing>";
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(descriptor);
    return bytes;
}

// The names in a folder as the system has them, bytes and all, hidden ones too.
QList<QByteArray> namesIn(const QString &folder)
{
    QList<QByteArray> names;
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names += name;
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

// The summary's data lines, the byte-order mark and the header taken off.
QStringList summaryLines(const QString &path)
{
    QStringList lines = QString::fromUtf8(contentOf(path).mid(3)).split(QStringLiteral("\r\n"));
    return lines.mid(1, lines.size() - 2);
}

// A study of `files` copies of the typical sample in the folder "in" of `root`; its path.
QString studyOf(const QTemporaryDir &root, int files)
{
    const QString in = root.filePath(QStringLiteral("in"));
    QDir().mkpath(in);
    const QByteArray typical = contentOf(sampleDataPath(QStringLiteral("typical")));
    for (int i = 0; i < files; ++i)
        writeBytes(in + QStringLiteral("/t%1.krp").arg(i, 3, 10, QLatin1Char('0')), typical);
    return in;
}

enum class Target { LinkToInput, LinkToOtherOutput, HardLinkToInput, LinkToSummary, ResultFileAtSummary, OtherResultFileAtSummary,
                    LinkAtSummaryToInput };

} // namespace

Q_DECLARE_METATYPE(Target)

class TestBatchTargets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The outputs of the two samples as a run without links writes them.
        reference_ = dir_.filePath(QStringLiteral("reference"));
        QCOMPARE(runExportTool({QStringLiteral("-o"), reference_, sampleDataPath(QStringLiteral("typical")),
                                sampleDataPath(QStringLiteral("falling"))})
                     .exitCode,
                 0);
    }

    void targetsByIdentity_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<int>("exitCode");
        for (const bool overwrite : {false, true}) {
            const char *how = overwrite ? ", --overwrite" : "";
            QTest::addRow("a link at an output's name to an input%s", how) << Target::LinkToInput << overwrite << 1;
            QTest::addRow("a link at an output's name to another output%s", how) << Target::LinkToOtherOutput << overwrite << 1;
            QTest::addRow("a hard link at an output's name to an input%s", how) << Target::HardLinkToInput << overwrite << 1;
            QTest::addRow("a link at an output's name to the summary%s", how) << Target::LinkToSummary << overwrite << 1;
            QTest::addRow("a result file at the summary's place%s", how) << Target::ResultFileAtSummary << overwrite << 2;
            QTest::addRow("a result file not read at the summary's place%s", how) << Target::OtherResultFileAtSummary << overwrite << 2;
            QTest::addRow("a link at the summary's place to an input%s", how) << Target::LinkAtSummaryToInput << overwrite << 2;
        }
    }
    // The file the name leads to keeps its bytes, the refusal names both files, and everything
    // else is written as without the link.
    void targetsByIdentity()
    {
        QFETCH(Target, target);
        QFETCH(bool, overwrite);
        QFETCH(int, exitCode);
        QTemporaryDir root;
        const QString in = root.filePath(QStringLiteral("in"));
        const QString out = root.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
        const QString typical = writeBytes(in + QStringLiteral("/typical.krp"), contentOf(sampleDataPath(QStringLiteral("typical"))));
        const QString falling = writeBytes(in + QStringLiteral("/falling.krp"), contentOf(sampleDataPath(QStringLiteral("falling"))));
        const QString refusedName = out + u'/' + TypicalText;
        QString summary = out + QStringLiteral("/summary.csv");
        QString kept;       // the file that must keep its bytes
        QString expected;   // what the run says of it
        const auto encoded = [](const QString &path) { return QFile::encodeName(path); };
        switch (target) {
        case Target::LinkToInput:
            QCOMPARE(::symlink(encoded(typical).constData(), encoded(refusedName).constData()), 0);
            kept = typical;
            expected = sameFileText(refusedName, typical, KeptFileRole::Input);
            break;
        case Target::LinkToOtherOutput:
            // To nothing yet: whichever of the two is written first, the other is never written
            // through the link.
            QCOMPARE(::symlink(encoded(FallingText).constData(), encoded(refusedName).constData()), 0);
            kept = out + u'/' + FallingText;
            expected = sameFileText(refusedName, QDir(out).canonicalPath() + u'/' + FallingText, KeptFileRole::Output);
            break;
        case Target::HardLinkToInput:
            QCOMPARE(::link(encoded(typical).constData(), encoded(refusedName).constData()), 0);
            kept = typical;
            expected = sameFileText(refusedName, typical, KeptFileRole::Input);
            break;
        case Target::LinkToSummary:
            // To nothing yet: the summary is written at the end.
            summary = root.filePath(QStringLiteral("summary.csv"));
            QCOMPARE(::symlink(encoded(summary).constData(), encoded(refusedName).constData()), 0);
            kept = summary;
            expected = sameFileText(refusedName, summary, KeptFileRole::Output);
            break;
        case Target::ResultFileAtSummary:
            summary = writeBytes(in + QStringLiteral("/summary.csv"), contentOf(sampleDataPath(QStringLiteral("many-errors"))));
            kept = summary;
            expected = QStringLiteral("Сводную таблицу нельзя записать в \"%1\": это один из файлов результатов, "
                                      "которые читает этот запуск (\"%1\").")
                           .arg(summary);
            break;
        case Target::LinkAtSummaryToInput:
            summary = root.filePath(QStringLiteral("summary.csv"));
            QCOMPARE(::symlink(encoded(typical).constData(), encoded(summary).constData()), 0);
            kept = typical;
            expected = QStringLiteral("Сводную таблицу нельзя записать в \"%1\": это один из файлов результатов, "
                                      "которые читает этот запуск (\"%2\").")
                           .arg(summary, typical);
            break;
        case Target::OtherResultFileAtSummary:
            summary = writeBytes(root.filePath(QStringLiteral("summary.csv")), contentOf(sampleDataPath(QStringLiteral("many-errors"))));
            kept = summary;
            expected = QStringLiteral("Сводную таблицу нельзя записать в \"%1\": это файл результатов, он остается как есть "
                                      "и с --overwrite.")
                           .arg(summary);
            break;
        }
        const QByteArray before = bytesAt(encoded(kept));
        QStringList arguments{QStringLiteral("-o"), out, QStringLiteral("--summary"), summary, in};
        if (overwrite)
            arguments += QStringLiteral("--overwrite");
        const ToolRun run = runExportTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.output).contains(expected), run.output.constData());
        // A file that the link led to before it existed holds what its own save wrote.
        if (target == Target::LinkToOtherOutput)
            QCOMPARE(bytesAt(encoded(kept)), contentOf(reference_ + u'/' + FallingText));
        else if (target != Target::LinkToSummary)
            QCOMPARE(bytesAt(encoded(kept)), before);
        QCOMPARE(QFileInfo(refusedName).isSymLink(), target == Target::LinkToInput || target == Target::LinkToOtherOutput
                                                          || target == Target::LinkToSummary);
        if (exitCode == 2) {
            QCOMPARE(namesIn(out), {});
            return;
        }
        // The other outputs as without the link, and the refused one named in the summary's row.
        QCOMPARE(contentOf(out + QStringLiteral("/P0412_2026-12-01 Krepelin.gif")),
                 contentOf(reference_ + QStringLiteral("/P0412_2026-12-01 Krepelin.gif")));
        const QStringList lines = summaryLines(summary);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].contains(QString(expected).replace(u'"', QStringLiteral("\"\""))), qPrintable(lines[1]));
    }

    // Two runs into one folder at once: one stops before any work with exit 2 and names the
    // folder; the other writes everything, and its summary holds every row.
    void twoRunsIntoOneFolder()
    {
        QTemporaryDir root;
        constexpr int Files = 60;
        const QString in = studyOf(root, Files);
        const QString out = root.filePath(QStringLiteral("общая папка"));
        QList<QProcess *> runs;
        for (int i = 0; i < 2; ++i) {
            auto *process = new QProcess(this);
            process->start(QStringLiteral(TALLYSCOPE_EXPORT_TOOL), {QStringLiteral("--pdf"), QStringLiteral("-o"), out, in});
            runs += process;
        }
        QList<int> codes;
        QByteArray refusal;
        for (QProcess *process : runs) {
            QVERIFY(process->waitForFinished(120000));
            codes += process->exitCode();
            if (process->exitCode() == 2)
                refusal = process->readAllStandardError();
            delete process;
        }
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, QList<int>({0, 2}));
        QVERIFY2(QString::fromUtf8(refusal).contains(QStringLiteral("В папку \"%1\" сейчас записывает другой запуск").arg(out)),
                 refusal.constData());
        QCOMPARE(summaryLines(out + QStringLiteral("/summary.csv")).size(), Files);
        QCOMPARE(namesIn(out).size(), 3 * Files + 1);
    }

    // A summary that another program put in place while the run worked stays as it is.
    void summaryThatAppearedStays()
    {
        QTemporaryDir root;
        const QString in = studyOf(root, 150);
        for (const QString &name : {QStringLiteral("summary.csv"), QStringLiteral("summary.xlsx")}) {
            const QString out = root.filePath(name);
            const QString summary = out + u'/' + name;
            QProcess run;
            run.start(QStringLiteral(TALLYSCOPE_EXPORT_TOOL), {QStringLiteral("--pdf"), QStringLiteral("-j"), QStringLiteral("1"),
                                                               QStringLiteral("-o"), out, QStringLiteral("--summary"), summary, in});
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt")), 60000);
            writeBytes(summary, "another program's file");
            QVERIFY(run.waitForFinished(120000));
            const QByteArray told = run.readAllStandardError();
            QVERIFY2(run.exitCode() == 1 && QString::fromUtf8(told).contains(QStringLiteral("появился другой файл")), told.constData());
            QCOMPARE(contentOf(summary), QByteArray("another program's file"));
        }
    }

    // Killed with the workbook under way, a run leaves nothing in the summary's folder but what it
    // finished; the next run there goes on as usual.
    void killedRunLeavesNoTemporary()
    {
        QTemporaryDir root;
        const QString in = studyOf(root, 100);
        const QString out = root.filePath(QStringLiteral("out"));
        const QString tables = root.filePath(QStringLiteral("tables"));
        QVERIFY(QDir().mkpath(tables));
        for (int attempt = 0; attempt < 2; ++attempt) {
            QProcess run;
            run.start(QStringLiteral(TALLYSCOPE_EXPORT_TOOL), {QStringLiteral("--pdf"), QStringLiteral("--overwrite"), QStringLiteral("-j"),
                                                               QStringLiteral("1"), QStringLiteral("-o"), out, QStringLiteral("--summary"),
                                                               tables + QStringLiteral("/summary.xlsx"), in});
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt")), 60000);
            run.kill();
            QVERIFY(run.waitForFinished(10000));
            QCOMPARE(namesIn(tables), {});
        }
    }

    void windowsNamedFile_data()
    {
        QTest::addColumn<bool>("named");   // on the command line; otherwise its folder is given
        QTest::newRow("in a folder") << false;
        QTest::newRow("named on the command line") << true;
    }
    // "Петров.krp" in Windows-1251 bytes: read, its outputs written, its name shown with the
    // bytes written out on the terminal and in the summary, where a note says why.
    void windowsNamedFile()
    {
        QFETCH(bool, named);
        QTemporaryDir root;
        const QString in = root.filePath(QStringLiteral("in"));
        QVERIFY(QDir().mkpath(in));
        const QByteArray name = "\xCF\xE5\xF2\xF0\xEE\xE2.krp";
        const QByteArray path = QFile::encodeName(in) + '/' + name;
        const QByteArray typical = contentOf(sampleDataPath(QStringLiteral("typical")));
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(descriptor >= 0);
        QCOMPARE(::write(descriptor, typical.constData(), size_t(typical.size())), ssize_t(typical.size()));
        ::close(descriptor);
        // The toolkit cannot remove it.
        const auto removeNamed = qScopeGuard([&] { ::unlink(path.constData()); });
        writeBytes(in + QStringLiteral("/falling.krp"), contentOf(sampleDataPath(QStringLiteral("falling"))));
        // A file of the same stem after it, so that a message names it.
        writeBytes(in + QStringLiteral("/typical.krp"), typical);
        const QString out = root.filePath(QStringLiteral("out"));

        // The name's bytes reach the program as they are, through a shell as a user's would.
        const auto quoted = [](const QString &argument) { return QStringLiteral("'%1'").arg(argument); };
        QString octal;
        for (const char byte : name)
            octal += QStringLiteral("\\0%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        const QString windowsNamed = QStringLiteral("\"$(printf '%s/%b' %1 '%2')\"").arg(quoted(in), octal);
        const QString paths = named ? QStringList{quoted(in + QStringLiteral("/falling.krp")), windowsNamed,
                                                  quoted(in + QStringLiteral("/typical.krp"))}.join(u' ')
                                    : quoted(in);
        QProcess process;
        process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec %1 -o %2 %3").arg(quoted(QStringLiteral(TALLYSCOPE_EXPORT_TOOL)), quoted(out), paths)});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString shownName = in + QStringLiteral("/\\xCF\\xE5\\xF2\\xF0\\xEE\\xE2.krp");
        const QString told = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(told.contains(QStringLiteral("\"%1\"").arg(shownName)), qPrintable(told));
        const QStringList lines = summaryLines(out + QStringLiteral("/summary.csv"));
        QCOMPARE(lines.size(), 3);
        const QString row = lines[named ? 1 : 2];
        QVERIFY2(row.startsWith(shownName + u';'), qPrintable(row));
        QVERIFY2(row.contains(QStringLiteral("в имени файла есть байты не в кодировке UTF-8")), qPrintable(row));
        for (const QString &tag : {QString(), QStringLiteral(" (2)")}) {
            for (const QString &suffix : {QStringLiteral(" Krepelin.txt"), QStringLiteral(" Krepelin.gif")})
                QCOMPARE(contentOf(out + QStringLiteral("/P0412_2026-12-01") + tag + suffix),
                         contentOf(reference_ + QStringLiteral("/P0412_2026-12-01") + suffix));
        }
    }

private:
    QTemporaryDir dir_;
    QString reference_;
};

QTEST_MAIN(TestBatchTargets)
#include "tst_batch_targets.moc"
