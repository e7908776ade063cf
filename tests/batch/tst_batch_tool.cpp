// The companion run as a program: what it writes for the samples, how it tells and counts files
// that fail or are kept back, its exit status, the same outputs for any number of jobs, the
// report through poppler's tools, and its behaviour on a terminal (progress line, Ctrl+C).
#include "ExportTool.h"
#include "SampleData.h"
#include "GeneratedResults.h"
#include "GifReader.h"
#include "InstalledLocale.h"
#include "ResultFiles.h"
#include "Poppler.h"

#include "ExportNames.h"
#include "ResultShape.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The columns of the summary that say what went wrong and what else there is to know.
constexpr int StatusColumn = 27;
// Zero-based, as StatusColumn is, and the last field of a row: a test that takes everything from
// the status column on expects exactly two strings, so a full row has 29 fields.
constexpr int NoteColumn = 28;

// A CSV line's fields, quotes as RFC 4180 writes them taken off.
QStringList csvFields(const QString &line)
{
    // Starting with one empty field keeps fields.last() valid from the first character on, and
    // makes an empty line one empty field rather than none.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // This case has to come before the plain quote: inside quotes a doubled quote stands for
        // one, and ++i steps over its second half. For "a""b";c the first quote opens, the pair
        // adds one quote mark, the quote before the semicolon closes, and the fields are a"b and
        // c.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
            fields.last() += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u';' && !quoted)
            fields += QString();
        else
            fields.last() += c;
    }
    // Only the semicolon separates fields here, so a table written with another --separator comes
    // back as one field per line; summaryUnderOtherSeparators therefore looks at the raw text.
    return fields;
}

// The summary's data rows, each split into its fields (no test row holds a line break).
QList<QStringList> summaryRows(const QString &path)
{
    // Read as bytes first, because the byte order mark is checked and cut off before the rest is
    // decoded as UTF-8.
    QByteArray csv = contentOf(path);
    // A table without the UTF-8 byte order mark counts as having no rows, so the callers' checks
    // on the number of rows fail for it too.
    if (!csv.startsWith("\xEF\xBB\xBF"))
        return {};
    // Each line, the last included, ends with CR LF. A header and one row thus split into three
    // strings, the third one empty, and taking off both ends leaves the single row.
    QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    lines.removeFirst();   // the header
    lines.removeLast();    // after the last line end
    QList<QStringList> rows;
    for (const QString &line : lines)
        rows += csvFields(line);
    return rows;
}

// Every file below the folder, relative to it, with its content.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    // A QMap keeps its keys sorted, so the maps of two runs compare equal whatever order the file
    // system lists the names in.
    QMap<QString, QByteArray> files;
    // Hidden files are listed as well: a temporary file left behind under a dot name would then
    // upset the counts and comparisons built on this map.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), contentOf(path));
    }
    return files;
}

// A line's words, so that text laid out in columns compares with its source.
QString words(const QString &line)
{
    // simplified() trims the ends and turns each run of white space into one space, so "  8   9+9"
    // and "8 9+9" compare equal.
    return line.simplified();
}

// What stands at a path: its file type and, for a regular file, its bytes.
QByteArray standing(const QString &path)
{
    struct stat status {};
    // lstat looks at the entry itself: a link is not followed, and a FIFO is not opened, which
    // could block for want of a writer.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "<nothing>";
    // The type bits in octal, without the permissions: a regular file gives "100000", a FIFO
    // "10000", a character device "20000".
    const QByteArray type = QByteArray::number(uint(status.st_mode & S_IFMT), 8);
    // Only a regular file is read. For the other kinds the type alone is compared, since reading a
    // FIFO or a device could block or never end.
    return S_ISREG(status.st_mode) ? type + ':' + contentOf(path) : type;
}

// What summaryRefusals puts at the path given to --summary. Input and InputInFolder use the same
// path and differ only in how the program is told of the result file: by its own name or through
// its folder.
enum class SummaryPlace { Input, InputInFolder, Output, Fifo, Device, Existing };

} // namespace

// Lets the enum travel through the data table's columns to QFETCH. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SummaryPlace)

class TestBatchTool : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the other slots and runs none of them if it fails, so the tests
    // can use dir_ without checking it again.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Qt Test calls a slot ending in _data first, then runs the slot of the same name without the
    // ending once for each row, QFETCH reading that row's values.
    void summaryHoldsTheSamplesNumbers_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("typical") << "typical";
        QTest::newRow("many errors") << "many-errors";
        QTest::newRow("falling") << "falling";
    }
    void summaryHoldsTheSamplesNumbers()
    {
        QFETCH(QString, sample);
        // A folder for each sample, so that no row meets the outputs of the one before, which
        // would be kept back and change the exit status.
        const QString out = dir_.filePath(QStringLiteral("numbers-") + sample);
        // The file's own decimal point, whatever the locale's.
        const ToolRun run = runExportTool({QStringLiteral("--decimal"), QStringLiteral("."), QStringLiteral("-o"), out, sampleDataPath(sample)});
        QCOMPARE(run.exitCode, 0);
        const QList<QStringList> rows = summaryRows(out + QStringLiteral("/summary.csv"));
        QCOMPARE(rows.size(), 1);
        const QStringList &row = rows.front();
        const QStringList lines = sampleLines(sample);
        // The first five columns: the path as it was given, the subject line, the stem, the mean
        // and the deviation. They are compared as text with the sample's own lines, so a figure
        // written in another form fails too.
        QCOMPARE(row.mid(0, 5), QStringList({sampleDataPath(sample), lines[SubjectLineIndex], lines[ExportStemLineIndex], lines[MeanLineIndex], lines[DeviationLineIndex]}));
        // k counts from 1. For k = 1, columns 5 and 13 are compared with characters 3 to 9 and 10
        // to 16 of the first interval row, trimmed of their padding; each further k moves one
        // column and one line on.
        for (int k = 1; k <= IntervalCount; ++k) {
            QCOMPARE(row[4 + k], lines[FirstIntervalRowLineIndex + k - 1].mid(3, 7).trimmed());
            QCOMPARE(row[12 + k], lines[FirstIntervalRowLineIndex + k - 1].mid(10, 7).trimmed());
        }
        // The file's own totals of solutions and errors.
        QCOMPARE(row[21], lines[SolvedTotalLineIndex]);
        QCOMPARE(row[22], lines[ErrorTotalLineIndex]);
        // From the status column to the end: both the status and the note are empty for a file
        // that went well.
        QCOMPARE(row.mid(StatusColumn), QStringList({QString(), QString()}));
    }

    // The two bad files stand between two good ones, so the test shows that a failure neither
    // stops the run nor disturbs the files after it.
    void failingFileAmongGoodOnes()
    {
        const QString out = dir_.filePath(QStringLiteral("failing"));
        const QString empty = writeBytes(dir_.filePath(QStringLiteral("empty.krp")), "");
        // A whole result file but for one line, where a word stands in place of the mean. It fails
        // later than the empty file does, with a message that names the line and what was found
        // there.
        const QString notResult = writeResultFile(dir_, QStringLiteral("not-a-number.krp"),
                                                  withLine(sampleLines(QStringLiteral("typical")), MeanLineIndex, QStringLiteral("много")));
        const ToolRun run = runExportTool({QStringLiteral("-o"), out, sampleDataPath(QStringLiteral("typical")), empty,
                                           notResult, sampleDataPath(QStringLiteral("falling"))});
        // The run went to its end but not every file succeeded. Status 2 is for a run refused
        // before any work, and 130 for one interrupted.
        QCOMPARE(run.exitCode, 1);
        const QString told = QString::fromUtf8(run.output);
        QVERIFY(told.contains(QStringLiteral("Файл \"%1\" не является файлом результатов").arg(empty)));
        QVERIFY(told.contains(QStringLiteral("Файл \"%1\" не похож на файл результатов: в строке 9 стоит \"много\"").arg(notResult)));
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 Krepelin.gif")));
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/P0633_2026-12-08 Krepelin.txt")));
        const QList<QStringList> rows = summaryRows(out + QStringLiteral("/summary.csv"));
        // One row for each file given, the failed ones included, in the order of the arguments.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[1].first(), empty);
        // A failed file's row has its path in column 0, 26 empty fields in columns 1 to 26, and
        // the message in column 27, the status.
        QCOMPARE(rows[1].mid(1, 26), QStringList(26, QString()));
        QVERIFY(rows[1][StatusColumn].startsWith(QStringLiteral("Файл \"%1\" не является файлом результатов").arg(empty)));
        QCOMPARE(rows[2].first(), notResult);
        // The last argument has the last row: the stem shows that the rows after the failures did
        // not shift.
        QCOMPARE(rows[3][2], QStringLiteral("P0633_2026-12-08"));
    }

    void outputFolderThatCannotBeWritten()
    {
        // Under a regular file no folder can be made, whoever asks.
        const QString file = writeBytes(dir_.filePath(QStringLiteral("plain-file")), "x");
        // A path below a regular file fails for root as well, where a folder made read-only would
        // not stop the program.
        const ToolRun run = runExportTool({QStringLiteral("-o"), file + QStringLiteral("/out"), sampleDataPath(QStringLiteral("typical"))});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(QString::fromUtf8(run.output).contains(
            QStringLiteral("Папку \"%1/out\" не удалось создать: на её месте или на пути к ней лежит файл, а не папка.").arg(file)));
        // Here the output folder itself could be made and only the summary's path cannot. The
        // check after it makes sure that this is found before the first output is written, not at
        // the end of the run.
        const ToolRun summary = runExportTool({QStringLiteral("-o"), dir_.filePath(QStringLiteral("fine")), QStringLiteral("--summary"),
                                               file + QStringLiteral("/summary.csv"), sampleDataPath(QStringLiteral("typical"))});
        QCOMPARE(summary.exitCode, 2);
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("fine/P0412_2026-12-01 Krepelin.txt"))));
    }

    void summaryRefusals_data()
    {
        // A column of the test's own enum type, possible through Q_DECLARE_METATYPE above.
        QTest::addColumn<SummaryPlace>("place");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");   // empty: the run goes on
        // This row and the four after it pass --overwrite and are refused all the same: the option
        // permits replacing an earlier table, not a result file, an output of the same run or
        // something that is no regular file.
        QTest::newRow("an input") << SummaryPlace::Input << true << 2 << "это один из файлов результатов";
        QTest::newRow("an input in a folder given") << SummaryPlace::InputInFolder << true << 2 << "это один из файлов результатов";
        QTest::newRow("an output of the run") << SummaryPlace::Output << true << 2 << "под таким именем этот запуск записывает";
        QTest::newRow("a FIFO") << SummaryPlace::Fifo << true << 2 << "канал, устройство или сокет, а не обычный файл";
        QTest::newRow("a device node") << SummaryPlace::Device << true << 2 << "канал, устройство или сокет, а не обычный файл";
        QTest::newRow("existing") << SummaryPlace::Existing << false << 2 << "уже существует и оставлена как есть. Заменить ее: --overwrite; записать таблицу в другой файл: --summary FILE.";
        // The one row that runs through. Its empty text sends the test to the check of the new
        // table instead of the checks of a refusal.
        QTest::newRow("existing, --overwrite") << SummaryPlace::Existing << true << 0 << QString();
    }
    // Each refusal comes before any work: nothing is written, and what stood at the path stays.
    void summaryRefusals()
    {
        QFETCH(SummaryPlace, place);
        QFETCH(bool, overwrite);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        // A new folder for each row, so that the FIFO, device or table made for one row is not in
        // the way of the next.
        QTemporaryDir in;
        // A copy of the sample, because two of the rows name the input as the summary: should the
        // program write there after all, only the copy is lost.
        const QString input = writeBytes(in.filePath(QStringLiteral("typical.krp")), contentOf(sampleDataPath(QStringLiteral("typical"))));
        const QString out = in.filePath(QStringLiteral("out"));
        QString summary = in.filePath(QStringLiteral("summary.csv"));
        // Taken before the switch changes the path, and used only by the two cases that make a
        // special file at summary.csv.
        const QByteArray local = QFile::encodeName(summary);
        switch (place) {
        case SummaryPlace::Input:
        case SummaryPlace::InputInFolder:
            summary = input;
            break;
        case SummaryPlace::Output:
            // The name the text analysis of this very input will get. Nothing stands there yet, so
            // the program has to work out its output names before it can refuse.
            summary = out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt");
            break;
        case SummaryPlace::Fifo:
            QCOMPARE(::mkfifo(local.constData(), 0600), 0);
            break;
        case SummaryPlace::Device:
            // Making a device node usually takes privileges the test does not have, so a failure
            // here skips the row rather than failing it.
            if (::mknod(local.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("this system does not let the test make a device node");
            break;
        case SummaryPlace::Existing:
            writeBytes(summary, "the first study's table");
            break;
        }
        // Taken after the switch has put something at the path, or nothing for the Output case,
        // and compared once the run has been refused.
        const QByteArray before = standing(summary);
        QStringList arguments{QStringLiteral("-o"), out, QStringLiteral("--summary"), summary,
                              place == SummaryPlace::InputInFolder ? in.path() : input};
        if (overwrite)
            arguments += QStringLiteral("--overwrite");
        const ToolRun run = runExportTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // The old content of this table has no byte order mark, so summaryRows would find no row
        // in it: one row means that the table was replaced.
        if (told.isEmpty()) {
            QCOMPARE(summaryRows(summary).size(), 1);
            return;
        }
        const QString shown = QString::fromUtf8(run.output);
        // The message has to name the path in quotes and give the reason. The whole output is
        // printed on failure, as the missing part is otherwise hard to tell.
        QVERIFY2(shown.contains(QStringLiteral("\"%1\"").arg(summary)) && shown.contains(told), qPrintable(shown));
        QCOMPARE(standing(summary), before);
        // The expected value is put together in the form standing() returns: type, colon, bytes.
        // The input is thus still a regular file with the sample's content, also in the rows where
        // it was not the summary path.
        QCOMPARE(standing(input), QByteArray::number(uint(S_IFREG), 8) + ':' + contentOf(sampleDataPath(QStringLiteral("typical"))));
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 Krepelin.gif")));
    }

    void ownOutputsAreNoInputs_data()
    {
        QTest::addColumn<QString>("outputFolder");   // below the input folder
        QTest::addColumn<bool>("recursive");
        QTest::newRow("a subfolder") << "out" << false;
        QTest::newRow("a subfolder, recursive") << "out" << true;
        // An empty name makes filePath() below return the input folder itself, so results and
        // outputs lie side by side.
        QTest::newRow("the input folder itself") << "" << false;
        QTest::newRow("the input folder itself, recursive") << "" << true;
    }
    // A second run over a folder that holds the first run's outputs reads the results alone.
    void ownOutputsAreNoInputs()
    {
        QFETCH(QString, outputFolder);
        QFETCH(bool, recursive);
        QTemporaryDir in;
        writeGeneratedResults(in.path(), 3);
        const QString out = QDir(in.path()).filePath(outputFolder);
        // The second run finds the outputs of the first in place; without --overwrite they would
        // be kept and the exit status would be 1.
        QStringList arguments{QStringLiteral("-o"), out, QStringLiteral("--overwrite"), in.path()};
        if (recursive)
            arguments += QStringLiteral("--recursive");
        QMap<QString, QByteArray> first;
        for (int run = 0; run < 2; ++run) {
            const ToolRun done = runExportTool(arguments);
            QCOMPARE(done.exitCode, 0);
            // The program's messages begin with its name, so this checks that no output of the
            // first run is told of as a broken result file.
            QVERIFY2(!done.output.contains("tallyscope-export:"), done.output.constData());
            const QList<QStringList> rows = summaryRows(out + QStringLiteral("/summary.csv"));
            // Three rows in the second run too: the text analyses, pictures and summary of the
            // first were not taken for results.
            QCOMPARE(rows.size(), 3);
            // When the outputs go into the input folder, this map holds the results as well, so
            // the comparison below also shows that the inputs stayed as they were.
            const QMap<QString, QByteArray> files = filesBelow(out);
            if (run == 0)
                first = files;
            else
                QVERIFY(files == first);
        }
    }

    void longStemsNamedAsTheViewerProposes_data()
    {
        QTest::addColumn<QString>("stem");
        // File names on Linux are usually limited to 255 bytes, not characters. The first stem
        // exceeds that with 300 bytes; the second has only 200 characters but takes 400 bytes in
        // UTF-8, so a cut that counted characters would let it through.
        QTest::newRow("300 ASCII characters") << QString(300, u'a');
        QTest::newRow("200 Cyrillic characters") << QString(200, u'ж');
    }
    void longStemsNamedAsTheViewerProposes()
    {
        QFETCH(QString, stem);
        QTemporaryDir in;
        const QString input = writeResultFile(in, QStringLiteral("long.krp"), withLine(sampleLines(QStringLiteral("typical")), ExportStemLineIndex, stem));
        const QString out = in.filePath(QStringLiteral("out"));
        const ToolRun run = runExportTool({QStringLiteral("--pdf"), QStringLiteral("-o"), out, input});
        QCOMPARE(run.exitCode, 0);
        for (const QString &suffix : {QStringLiteral(" Krepelin.txt"), QStringLiteral(" Krepelin.gif"), QStringLiteral(" Krepelin.pdf")}) {
            const QString name = exportFileName(stem, suffix);
            // The name with its suffix is shorter than the stem alone, which proves that the stem
            // was cut. Without this check the test would pass on a stem that needed no cutting.
            QVERIFY(name.size() < stem.size());
            // size() is 0 for a file that does not exist, so one check covers both a missing and
            // an empty output.
            QVERIFY2(QFileInfo(QDir(out).filePath(name)).size() > 0, qPrintable(name));
        }
    }

    void missingPathStopsBeforeAnyWork()
    {
        const QString out = dir_.filePath(QStringLiteral("missing"));
        const QString missing = dir_.filePath(QStringLiteral("no-such.krp"));
        // The good sample comes first, so a program that looked at each path only when its turn
        // came would have exported it by then.
        const ToolRun run = runExportTool({QStringLiteral("-o"), out, sampleDataPath(QStringLiteral("typical")), missing});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(QString::fromUtf8(run.output).contains(QStringLiteral("\"%1\": нет такого файла или папки.").arg(missing)));
        // Not even the output folder may have been made.
        QVERIFY(!QFileInfo::exists(out));
    }

    void emptyFolderIsWarnedOf()
    {
        QTemporaryDir empty;
        const QString out = dir_.filePath(QStringLiteral("empty-folder"));
        const ToolRun run = runExportTool({QStringLiteral("-o"), out, empty.path(), sampleDataPath(QStringLiteral("typical"))});
        // A folder without results does not stop the run but does count as something amiss, so the
        // status is 1 although the sample beside it was exported.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(QString::fromUtf8(run.output).contains(QStringLiteral("В папке \"%1\" нет файлов результатов.").arg(empty.path())));
        // The empty folder gets no row of its own, unlike a file that fails.
        QCOMPARE(summaryRows(out + QStringLiteral("/summary.csv")).size(), 1);
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt")));
    }

    void sameStemTwice()
    {
        // Two folders hold the same bytes under the same file name, so both results carry the same
        // stem and compete for the same output names.
        QTemporaryDir in;
        QDir(in.path()).mkpath(QStringLiteral("a"));
        QDir(in.path()).mkpath(QStringLiteral("b"));
        const QString first = writeBytes(in.filePath(QStringLiteral("a/typical.krp")), contentOf(sampleDataPath(QStringLiteral("typical"))));
        const QString second = writeBytes(in.filePath(QStringLiteral("b/typical.krp")), contentOf(sampleDataPath(QStringLiteral("typical"))));
        const QString out = dir_.filePath(QStringLiteral("collision"));
        // With two jobs either file may be finished first; the checks below expect the plain name
        // to go to a/typical.krp every time.
        const ToolRun run = runExportTool({QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("-o"), out,
                                           QStringLiteral("--recursive"), in.path()});
        QCOMPARE(run.exitCode, 0);
        // The inputs are equal, so the outputs under both names must be equal too. Had the second
        // overwritten the first, there would be no " (2)" file.
        QCOMPARE(contentOf(out + QStringLiteral("/P0412_2026-12-01 (2) Krepelin.txt")),
                 contentOf(out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt")));
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 (2) Krepelin.gif")));
        // The message names the file that was renamed first and the one that holds the name
        // second.
        QVERIFY(QString::fromUtf8(run.output).contains(QStringLiteral("Файл \"%1\": имя \"P0412_2026-12-01\" уже занято файлом \"%2\"").arg(second, first)));
        const QList<QStringList> rows = summaryRows(out + QStringLiteral("/summary.csv"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].mid(StatusColumn), QStringList({QString(), QString()}));
        // Every output of the second was written: its status is empty, so that filtering for
        // complete rows keeps it, and the new name is a note.
        QCOMPARE(rows[1][StatusColumn], QString());
        QVERIFY(rows[1][NoteColumn].contains(QStringLiteral("записано под именем \"P0412_2026-12-01 (2)\"")));
    }

    void existingOutputs_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("kept without --overwrite") << false << 1;
        QTest::newRow("replaced with --overwrite") << true << 0;
    }
    void existingOutputs()
    {
        QFETCH(bool, overwrite);
        QFETCH(int, exitCode);
        // The flag becomes part of the folder's name, which gives each row a folder of its own.
        const QString out = dir_.filePath(QStringLiteral("existing-%1").arg(overwrite));
        QDir().mkpath(out);
        // Only the text analysis stands there beforehand. The picture is missing, so the test can
        // tell a kept output from a skipped file.
        const QString text = writeBytes(out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt"), "earlier");
        QStringList arguments{QStringLiteral("-o"), out, sampleDataPath(QStringLiteral("typical"))};
        if (overwrite)
            arguments += QStringLiteral("--overwrite");
        const ToolRun run = runExportTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Both rows share one check: the earlier content is still there exactly when --overwrite
        // was not given.
        QCOMPARE(contentOf(text) == "earlier", !overwrite);
        // Keeping the text back does not hold back the file's other outputs.
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/P0412_2026-12-01 Krepelin.gif")));
        QCOMPARE(QString::fromUtf8(run.output).contains(text), !overwrite);
        // value() gives an empty row or string where an index would run past the end, so a missing
        // table fails the comparison rather than crashing the test.
        QCOMPARE(summaryRows(out + QStringLiteral("/summary.csv")).value(0).value(StatusColumn).contains(text), !overwrite);
    }

    void sameOutputsWhateverTheJobs()
    {
        const QString in = dir_.filePath(QStringLiteral("study"));
        // Every fifth stem repeats the one before it, so the " (2)" names are given out too.
        writeGeneratedResults(in, 40, 5);
        // A file that fails, so that the order of rows and messages is tested with a failure among
        // the good files. It is the reason for exit status 1 below.
        writeBytes(in + QStringLiteral("/broken.krp"), "not a result");
        QMap<QString, QByteArray> first;
        for (const QString &jobs : {QStringLiteral("1"), QStringLiteral("8")}) {
            // The output folders differ but the input folder is the same, and the map's keys are
            // relative, so the paths in the summary give no difference between the runs.
            const QString out = dir_.filePath(QStringLiteral("jobs-") + jobs);
            // The reports' creation date fixed, as for any reproducible run.
            const ToolRun run = runExportTool({QStringLiteral("--pdf"), QStringLiteral("-j"), jobs, QStringLiteral("-o"), out, in},
                                              {QStringLiteral("SOURCE_DATE_EPOCH=1798675200")});
            QCOMPARE(run.exitCode, 1);
            const QMap<QString, QByteArray> files = filesBelow(out);
            // A text, a picture and a report for each of the 40 results, and the summary: 121
            // files. The broken file adds none.
            QCOMPARE(files.size(), 40 * 3 + 1);
            // The map is known to hold 121 files here, so an empty first can only mean the first
            // round.
            if (first.isEmpty())
                first = files;
            else
                QVERIFY(files == first);
        }
    }

    // The outputs are the same bytes under the users' locale as under C.UTF-8: the decimal
    // separator of the CSV and of the comparison's table is the one --decimal gives.
    void sameOutputsWhateverTheLocale()
    {
        if (!localeInstalled(QStringLiteral("ru_RU.UTF-8")))
            QSKIP("ru_RU.UTF-8 is not installed (scripts/install-deps.sh test generates it)");
        QMap<QString, QByteArray> first;
        for (const QString &locale : {QStringLiteral("C.UTF-8"), QStringLiteral("ru_RU.UTF-8")}) {
            const QString out = dir_.filePath(QStringLiteral("locale ") + locale);
            // LC_ALL takes precedence over LANG and the other LC_ variables. The fixed date keeps
            // the reports' creation time from differing between the two runs.
            const QStringList environment{QStringLiteral("LC_ALL=") + locale, QStringLiteral("SOURCE_DATE_EPOCH=1798675200")};
            // The folder of the samples is given rather than one file, so that all results in it
            // are compared.
            const QString data = QFileInfo(sampleDataPath(QStringLiteral("typical"))).absolutePath();
            QCOMPARE(runExportTool({QStringLiteral("--pdf"), QStringLiteral("--decimal"), QStringLiteral(","), QStringLiteral("-o"), out, data},
                                   environment)
                         .exitCode,
                     0);
            // The comparison is written into the same output folder, so filesBelow takes it in
            // with the rest.
            QCOMPARE(runExportTool({QStringLiteral("--decimal"), QStringLiteral(","), QStringLiteral("--compare"),
                                    out + QStringLiteral("/compare.pdf"), sampleDataPath(QStringLiteral("typical")),
                                    sampleDataPath(QStringLiteral("comma"))},
                                   environment)
                         .exitCode,
                     0);
            const QMap<QString, QByteArray> files = filesBelow(out);
            if (first.isEmpty())
                first = files;
            else
                QVERIFY(files == first);
        }
        // Guards against comparing next to nothing: one sample alone would give three outputs, the
        // summary and the comparison, five files. More than five means that several samples were
        // exported.
        QVERIFY(first.size() > 5);
    }

    // A subject line longer than a line is kept is cut in the summary, and the note says so.
    void longSubjectLineNoted()
    {
        // 12 characters of label and 5000 letters make 5012. The first 4096 kept are thus the
        // label and 4084 letters.
        const QString subject = QStringLiteral("Испытуемый: ") + QString(5000, u'ж');
        const QString file = writeResultFile(dir_, QStringLiteral("long subject.krp"),
                                             withLine(sampleLines(QStringLiteral("typical")), 1, subject));
        const QString out = dir_.filePath(QStringLiteral("long subject"));
        // Cutting the line in the table is no failure: the exit status is 0 and the status column
        // stays empty, and only the note tells of it.
        QCOMPARE(runExportTool({QStringLiteral("-o"), out, file}).exitCode, 0);
        const QStringList row = summaryRows(out + QStringLiteral("/summary.csv")).value(0);
        QCOMPARE(row.value(1), subject.left(4096));
        QCOMPARE(row.value(StatusColumn), QString());
        QCOMPARE(row.value(NoteColumn), QStringLiteral("строка испытуемого длиннее 4096 знаков, в таблице только первые 4096"));
    }

    // A run where XDG_RUNTIME_DIR is not set, as under cron or ssh: nothing but the program's own
    // words on the error stream, and for a run that went well nothing at all.
    void onlyOurWordsOnTheErrorStream()
    {
        // Both variables are passed with an empty value. Logging rules taken over from the
        // surrounding environment could otherwise silence the very Qt messages this test is
        // looking for.
        const ToolRun run = runExportTool({QStringLiteral("--pdf"), QStringLiteral("-o"), dir_.filePath(QStringLiteral("quiet run")),
                                           sampleDataPath(QStringLiteral("typical"))},
                                          {QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("QT_LOGGING_RULES=")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray());
    }

    // Each told in the program's own Russian words, never in the parser's English.
    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::newRow("no path") << QStringList{} << "не указан ни один файл или папка результатов";
        // The x here and below fills the place of a path, so that the message of the first row,
        // that no path was given, cannot come instead of the one expected.
        QTest::newRow("unknown option") << QStringList{"--colour", "x"} << "неизвестный параметр \"--colour\"";
        // Short options may be joined: the h is known, so the message has to name the z alone and
        // not the whole argument.
        QTest::newRow("unknown among short options") << QStringList{"-hz", "x"} << "неизвестный параметр \"-z\"";
        QTest::newRow("no value after -o") << QStringList{"x", "-o"} << "после -o не указано значение";
        QTest::newRow("no value after --summary") << QStringList{"x", "--summary"} << "после --summary не указано значение";
        QTest::newRow("a value for a switch") << QStringList{"--pdf=yes", "x"} << "параметр --pdf не принимает значения";
        QTest::newRow("jobs not a number") << QStringList{"-j", "many", "x"} << "--jobs ждет целое число от 1";
        QTest::newRow("no jobs") << QStringList{"-j", "0", "x"} << "--jobs ждет целое число от 1";
        QTest::newRow("separator") << QStringList{"--separator", "|", "x"} << "--separator ждет ; , или tab";
        QTest::newRow("decimal") << QStringList{"--decimal", ";", "x"} << "--decimal ждет , или .";
        QTest::newRow("format") << QStringList{"--format", "ods", "x"} << "--format ждет csv или xlsx, а получено \"ods\"";
        QTest::newRow("--summary twice") << QStringList{"--summary", "a.csv", "x", "--summary", "b.csv"} << "параметр --summary указан несколько раз, а значение у него одно";
        // The short and the long form are one option, counted together and told of under the long
        // name.
        QTest::newRow("-o and --output") << QStringList{"-o", "a", "--output=b", "x"} << "параметр --output указан несколько раз";
        // The value begins with an escape character. The expected text has a backslash, an x and
        // the hex digits instead, as the doubled backslash in the literal says.
        QTest::newRow("a control character in a value") << QStringList{"--format", "\x1b[2J", "x"} << "получено \"\\x1B[2J\"";
    }
    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        const ToolRun run = runExportTool(arguments);
        QCOMPARE(run.exitCode, 2);
        const QString output = QString::fromUtf8(run.output);
        // The first words and the last line are fixed for each refusal; only the part between them
        // varies with the row.
        QVERIFY2(output.startsWith(QStringLiteral("tallyscope-export: ")) && output.contains(told), qPrintable(output));
        QVERIFY2(output.endsWith(QStringLiteral("\nСправка: tallyscope-export --help\n")), qPrintable(output));
        QVERIFY(!run.output.contains('\x1b'));
    }

    // A failure for a file named with escape sequences shows them written out: printed raw, they
    // would clear the user's terminal or ring its bell.
    void controlCharactersInNamesEscaped()
    {
        // Sequences that clear the screen and set the window title, the latter ended by the bell
        // character. A hex escape in C++ takes in all hex digits that follow, so what comes after
        // each one here must not be such a digit.
        const QString name = dir_.filePath(QStringLiteral("bad\x1b[2J\x1b]0;title\x07.krp"));
        writeBytes(name, "not a result");
        const ToolRun run = runExportTool({QStringLiteral("-o"), dir_.filePath(QStringLiteral("escaped")), name});
        // A file that is no result fails as any other does; its odd name alone is not a reason to
        // refuse the run.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.output.contains('\x1b'));
        QVERIFY(!run.output.contains('\x07'));
        QVERIFY2(QString::fromUtf8(run.output).contains(QStringLiteral("bad\\x1B[2J\\x1B]0;title\\x07.krp")),
                 run.output.constData());
        // The summary holds the name as it is: it is data, not terminal text.
        QCOMPARE(summaryRows(dir_.filePath(QStringLiteral("escaped/summary.csv"))).value(0).value(0), name);
    }

    void helpAndVersion()
    {
        const ToolRun help = runExportTool({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // What was asked for goes to standard output, where it can be piped on; the messages of
        // the other tests are looked for in run.output.
        QVERIFY(QString::fromUtf8(help.standardOutput).startsWith(QStringLiteral("Запуск: tallyscope-export [параметры] PATH...")));
        const ToolRun version = runExportTool({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.standardOutput.startsWith("tallyscope-export "));
    }

    void summaryUnderOtherSeparators()
    {
        const QString summary = dir_.filePath(QStringLiteral("tab.csv"));
        const ToolRun run = runExportTool({QStringLiteral("-o"), dir_.filePath(QStringLiteral("tab")), QStringLiteral("--summary"), summary,
                                           QStringLiteral("--separator"), QStringLiteral("tab"), QStringLiteral("--decimal"),
                                           QStringLiteral(","), sampleDataPath(QStringLiteral("typical"))});
        QCOMPARE(run.exitCode, 0);
        // Columns 2 to 5: stem, mean, deviation and the first interval's figure. The raw text is
        // searched because summaryRows splits at semicolons only.
        QVERIFY(QString::fromUtf8(contentOf(summary)).contains(QStringLiteral("\tP0412_2026-12-01\t39,75\t1,49\t38\t")));
    }

    void reportThroughPoppler()
    {
        const QString out = dir_.filePath(QStringLiteral("report"));
        QVERIFY(runExportTool({QStringLiteral("--pdf"), QStringLiteral("-o"), out, sampleDataPath(QStringLiteral("typical"))}).exitCode == 0);
        const QString pdf = out + QStringLiteral("/P0412_2026-12-01 Krepelin.pdf");
        // The line end in the pattern matters: without it, 10 or 12 pages would match as well.
        QVERIFY(programOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));

        // -layout keeps the words of a printed line together on one line, and the final "-" sends
        // the text to standard output instead of a file.
        const QStringList shown = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n');
        QStringList shownWords;
        for (const QString &line : shown)
            shownWords += words(line);
        // The text analysis is in Windows-1251 while pdftotext's output is read as Unicode, so it
        // is decoded before the two are compared.
        const QString analysis = windows1251Decoder().decode(contentOf(out + QStringLiteral("/P0412_2026-12-01 Krepelin.txt")));
        // Each line of the analysis that is not blank has to appear in the report as a whole line.
        // Only the spacing between words may differ, which words() evens out on both sides.
        for (const QString &line : analysis.split(QStringLiteral("\r\n"))) {
            if (!words(line).isEmpty())
                QVERIFY2(shownWords.contains(words(line)), qPrintable(line));
        }
        // The file name and the page number stand at the same height, so pdftotext puts them on
        // one line.
        QVERIFY(shownWords.contains(QStringLiteral("typical.krp Страница 1 из 1")));

        // The page as pixels: the chart's red bars and blue title lie in its upper part.
        const QString page = dir_.filePath(QStringLiteral("page"));
        // -singlefile makes the name exactly page.png, without a page number added. The low
        // resolution of 50 dpi is enough to count coloured pixels.
        programOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), pdf, page});
        const QImage picture(page + QStringLiteral(".png"));
        QVERIFY(!picture.isNull());
        int red = 0;
        int blue = 0;
        // Only the upper third of the page is looked at, so colour further down cannot make up for
        // a missing chart.
        for (int y = 0; y < picture.height() / 3; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // A comparison adds 1 or 0 to the count. The limits take nearly pure red such as
                // (255, 0, 0) and leave out the pale mixtures at the edges of bars and letters.
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                blue += c.blue() > 200 && c.red() < 100 && c.green() < 100;
            }
        }
        QVERIFY2(red > 20 && blue > 20, qPrintable(QStringLiteral("red %1, blue %2").arg(red).arg(blue)));
    }

    void longAnalysisTakesMorePages()
    {
        QStringList lines = sampleLines(QStringLiteral("typical"));
        // Numbered 0 to 149, so that the last line can be looked for by its number and a report
        // that loses its end is noticed.
        for (int i = 0; i < 150; ++i)
            lines += QStringLiteral("  8 9+9=17 (18); строка %1").arg(i);
        const QString in = writeResultFile(dir_, QStringLiteral("long.krp"), lines);
        const QString out = dir_.filePath(QStringLiteral("long"));
        QVERIFY(runExportTool({QStringLiteral("--pdf"), QStringLiteral("-o"), out, in}).exitCode == 0);
        const QString pdf = out + QStringLiteral("/P0412_2026-12-01 Krepelin.pdf");
        const int pages = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
        QVERIFY(pages >= 3);
        const QString last = pdfText(pdf, pages, pages);
        QVERIFY(last.contains(QStringLiteral("строка 149")));
        // arg() replaces both places marked %1, giving "3 из 3" for three pages.
        QVERIFY(last.contains(QStringLiteral("Страница %1 из %1").arg(pages)));
    }

    void progressLine_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("shown");
        QTest::newRow("on a terminal") << true << false << true;
        QTest::newRow("on a terminal, quiet") << true << true << false;
        QTest::newRow("on a pipe") << false << false << false;
    }
    void progressLine()
    {
        QFETCH(bool, terminal);
        QFETCH(bool, quiet);
        QFETCH(bool, shown);
        // The three rows share one output folder, hence --overwrite: without it the second row
        // would find the first one's outputs, keep them and end with status 1.
        QStringList arguments{QStringLiteral("-o"), dir_.filePath(QStringLiteral("progress")), QStringLiteral("--overwrite"),
                              sampleDataPath(QStringLiteral("typical")), sampleDataPath(QStringLiteral("falling"))};
        if (quiet)
            arguments += QStringLiteral("--quiet");
        const ToolRun run = terminal ? runExportToolOnTerminal(arguments) : runExportTool(arguments);
        QCOMPARE(run.exitCode, 0);
        const QString told = QString::fromUtf8(run.output);
        // The line has to appear on a terminal, and has to be absent under --quiet and on a pipe,
        // where its control sequences would end up in a log.
        QCOMPARE(told.contains(QStringLiteral("Файлы:")), shown);
        if (shown) {
            // Rewritten in place, and left standing at the end with all files done.
            QVERIFY(told.contains(QStringLiteral("\r\033[K")));
            // A terminal usually turns a line end into CR LF, so the carriage return is allowed
            // for but not required.
            QVERIFY(told.contains(QRegularExpression(QStringLiteral("Файлы: 2 из 2, [0-9.,]+ в секунду, осталось 0:00\r?\n"))));
        }
    }

    void interruptedOnTerminal()
    {
        const QString in = dir_.filePath(QStringLiteral("many"));
        // Enough files that the run is still far from done when the interrupt comes; the check
        // that rows.size() is below this number relies on it.
        const int total = 1500;
        writeGeneratedResults(in, total);
        const QString out = dir_.filePath(QStringLiteral("interrupted"));
        // One text to wait for goes with one Ctrl+C. It is part of the progress line, so by then
        // the run is under way.
        const ToolRun run = runExportToolOnTerminal({QStringLiteral("--pdf"), QStringLiteral("-j"), QStringLiteral("2"),
                                                     QStringLiteral("-o"), out, in},
                                                    {QByteArray("в секунду")});
        // 128 plus 2, the number of SIGINT: the status shells give for a program ended by Ctrl+C.
        QCOMPARE(run.exitCode, 130);
        QVERIFY(QString::fromUtf8(run.output).contains(QStringLiteral("начатые будут закончены; прервать сразу: Ctrl+C еще раз")));
        const QList<QStringList> rows = summaryRows(out + QStringLiteral("/summary.csv"));
        // At least one file was done and at least one was not; with no rows or all of them the
        // checks below would say nothing about an interruption.
        QVERIFY2(!rows.isEmpty() && rows.size() < total, qPrintable(QString::number(rows.size())));
        // Exactly the outputs of the files in the summary, each one whole; nothing else.
        const QMap<QString, QByteArray> files = filesBelow(out);
        // Three outputs for each row and the summary: the files under way were finished and
        // entered, and none was left with only part of its outputs.
        QCOMPARE(files.size(), rows.size() * 3 + 1);
        for (const QStringList &row : rows) {
            QCOMPARE(row[StatusColumn], QString());
            const QString name = row[2] + QStringLiteral(" Krepelin");
            // value() gives empty bytes for a missing name, so a missing picture fails here as
            // well as one cut short. The ends of the report and the text are checked for the same
            // reason.
            QCOMPARE(decodedGif(files.value(name + QStringLiteral(".gif"))).size(), QSize(1023, 369));
            QVERIFY(files.value(name + QStringLiteral(".pdf")).endsWith("%%EOF\n"));
            QVERIFY(files.value(name + QStringLiteral(".txt")).endsWith("\r\n"));
        }
    }

    // The second Ctrl+C stops at once, while slow files are under way: the outputs saved are whole,
    // and the summary holds the rows of the files done, the first ones in order.
    void interruptedTwiceOnTerminal()
    {
        const QString in = dir_.filePath(QStringLiteral("slow"));
        // The paths of two small results, kept for comparing the order of the rows at the end.
        // They are soon done, so the summary has rows when the run is stopped.
        const QStringList quick = writeGeneratedResults(in, 2);
        QStringList slow = sampleLines(QStringLiteral("typical"));
        // 40000 extra lines make a report of very many pages, so that a slow file is still being
        // worked on when the second Ctrl+C arrives.
        for (int i = 0; i < 40000; ++i)
            slow += QStringLiteral("  8 9+9=17 (18); строка %1").arg(i);
        // Each gets a stem of its own; with the sample's stem they would share one name and be
        // numbered.
        for (int i = 0; i < 6; ++i)
            writeBytes(in + QStringLiteral("/slow%1.krp").arg(i), resultFileBytes(withLine(slow, ExportStemLineIndex, QStringLiteral("slow%1").arg(i))));
        const QString out = dir_.filePath(QStringLiteral("interrupted-twice"));
        const QString timing = dir_.filePath(QStringLiteral("interrupted-twice.timing"));
        // Two texts for two interrupts. The second is part of the program's answer to the first
        // Ctrl+C, so the second one cannot come before the first has been dealt with.
        const ToolRun run = runExportToolOnTerminal({QStringLiteral("--pdf"), QStringLiteral("-j"), QStringLiteral("2"),
                                                     QStringLiteral("-o"), out, in},
                                                    {QByteArray("в секунду"), QByteArray("Ctrl+C еще раз")}, timing);
        QCOMPARE(run.exitCode, 130);
        const double seconds = contentOf(timing).trimmed().toDouble();
        QVERIFY2(seconds > 0 && seconds < 1.0, contentOf(timing).constData());
        QVERIFY2(QString::fromUtf8(run.output).contains(QStringLiteral("прервано сразу")), run.output.constData());

        const QList<QStringList> rows = summaryRows(out + QStringLiteral("/summary.csv"));
        // Two quick files and six slow ones make eight; fewer rows show that the run did not get
        // to its end.
        QVERIFY2(!rows.isEmpty() && rows.size() < 8, qPrintable(QString::number(rows.size())));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // The rows must be the first inputs without a gap: the quick files, then slow0 for i =
            // 2, slow1 for i = 3 and so on. A later file that was done before an earlier one may
            // not leave a hole.
            QCOMPARE(rows[i].first(), i < quick.size() ? quick[i] : in + QStringLiteral("/slow%1.krp").arg(i - quick.size()));
            QCOMPARE(rows[i][StatusColumn], QString());
        }
        // Whatever was saved under an output's name is whole, and nothing else was left behind.
        const QMap<QString, QByteArray> files = filesBelow(out);
        // The number of files is not compared with the rows here, unlike after a single Ctrl+C: a
        // file stopped halfway may have saved one output and have no row. So each file found is
        // checked by itself.
        for (auto file = files.begin(); file != files.end(); ++file) {
            const QString &name = file.key();
            if (name == u"summary.csv")
                continue;
            if (name.endsWith(u".gif"))
                QCOMPARE(decodedGif(file.value()).size(), QSize(1023, 369));
            else if (name.endsWith(u".pdf"))
                QVERIFY2(file.value().endsWith("%%EOF\n"), qPrintable(name));
            else
                QVERIFY2(name.endsWith(u" Krepelin.txt") && file.value().endsWith("\r\n"), qPrintable(name));
        }
        // The other direction: a row without a failure promises its outputs, so the report of each
        // must be there.
        for (const QStringList &row : rows)
            QVERIFY(files.contains(row[2] + QStringLiteral(" Krepelin.pdf")));
    }

private:
    // Shared by the tests, which is why each uses names of its own in it. The folder and all it
    // holds are removed when the test object is destroyed.
    QTemporaryDir dir_;
};

// Sets up a QCoreApplication only, so the test needs no display; QImage and QColor work without a
// GUI application. The moc file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestBatchTool)
#include "tst_batch_tool.moc"
