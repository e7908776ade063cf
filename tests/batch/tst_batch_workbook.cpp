// The summary as a workbook, read back by openpyxl (Debian's python3-openpyxl), a reader this
// project did not write: numbers as numbers, every text a string equal to its source, a
// formula-like subject line a plain string, the header frozen with an autofilter, columns as wide
// as their contents; and which form a name or --format chooses.
#include "ExportTool.h"
#include "FileSizeLimit.h"
#include "InstalledLocale.h"
#include "ResultFiles.h"
#include "SampleData.h"
#include "ResultShape.h"
#include "SummaryXlsx.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int StatusColumn = 27;
constexpr int NoteColumn = 28;

struct Workbook {
    QJsonObject sheet;
    bool readerMissing = false;
};

// What openpyxl reads from the workbook.
Workbook readWorkbook(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral(TALLYSCOPE_PYTHON3), {QStringLiteral(TALLYSCOPE_WORKBOOK_READER), path});
    if (!reader.waitForFinished(60000))
        return {};
    if (reader.exitCode() == 77)
        return {{}, true};
    return {QJsonDocument::fromJson(reader.readAllStandardOutput()).object(), false};
}

QJsonArray row(const Workbook &book, int index)
{
    return book.sheet.value(QStringLiteral("rows")).toArray().at(index).toArray();
}

QString value(const QJsonArray &row, int column)
{
    return row.at(column).toArray().at(0).toString();
}

QString type(const QJsonArray &row, int column)
{
    return row.at(column).toArray().at(1).toString();
}

} // namespace

class TestBatchWorkbook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QString formula = writeResultFile(dir_, QStringLiteral("formula.krp"),
                                                withLine(withLine(sampleLines(QStringLiteral("typical")), SubjectLineIndex, QStringLiteral("=1+2")), ExportStemLineIndex,
                                                         QStringLiteral("P9000")));
        const QString link = writeResultFile(
            dir_, QStringLiteral("link.krp"),
            withLine(withLine(sampleLines(QStringLiteral("falling")), SubjectLineIndex, QStringLiteral("=HYPERLINK(\"http://example.org\";\"нажми\")")),
                     ExportStemLineIndex, QStringLiteral("-P0633")));
        const QString summary = dir_.filePath(QStringLiteral("out/Сводка.xlsx"));
        // A file that is no result has a row with its message alone; a path that names nothing
        // would stop the run before any work.
        const QString empty = writeBytes(dir_.filePath(QStringLiteral("empty.krp")), "");
        inputs_ = {sampleDataPath(QStringLiteral("typical")), empty, formula, link,
                   sampleDataPath(QStringLiteral("typical"))};
        const ToolRun run = runExportTool(QStringList{QStringLiteral("-o"), dir_.filePath(QStringLiteral("out")),
                                                      QStringLiteral("--summary"), summary}
                                          + inputs_);
        QCOMPARE(run.exitCode, 1);
        book_ = readWorkbook(summary);
        QVERIFY2(book_.readerMissing || !book_.sheet.isEmpty(), "openpyxl could not read the workbook");
    }

    void headerFrozenWithAFilter()
    {
        if (book_.readerMissing)
            QSKIP("python3-openpyxl is not installed");
        QCOMPARE(book_.sheet.value(QStringLiteral("frozen")).toString(), QStringLiteral("A2"));
        // Every column, the header and all five rows.
        QCOMPARE(book_.sheet.value(QStringLiteral("filter")).toString(), QStringLiteral("A1:AC6"));
        QCOMPARE(value(row(book_, 0), 0), QStringLiteral("Файл"));
        QCOMPARE(value(row(book_, 0), NoteColumn), QStringLiteral("Примечание"));
    }

    void numbersAreNumbers()
    {
        if (book_.readerMissing)
            QSKIP("python3-openpyxl is not installed");
        const QStringList lines = sampleLines(QStringLiteral("typical"));
        const QJsonArray first = row(book_, 1);
        for (int column = 3; column < StatusColumn; ++column)
            QVERIFY2(type(first, column) == u"n", qPrintable(QString::number(column)));
        QCOMPARE(first.at(3).toArray().at(0).toDouble(), lines[8].toDouble());
        QCOMPARE(first.at(5).toArray().at(0).toDouble(), lines[14].mid(3, 7).trimmed().toDouble());
        // -4 / 42, to four decimals.
        QCOMPARE(first.at(26).toArray().at(0).toDouble(), -0.0952);
    }

    void textsAreStringsAsTheFileHasThem()
    {
        if (book_.readerMissing)
            QSKIP("python3-openpyxl is not installed");
        const QJsonArray first = row(book_, 1);
        QCOMPARE(type(first, 0), QStringLiteral("s"));
        QCOMPARE(value(first, 0), inputs_[0]);
        QCOMPARE(type(first, 1), QStringLiteral("s"));
        QCOMPARE(value(first, 1), sampleLines(QStringLiteral("typical"))[SubjectLineIndex]);
        QCOMPARE(value(first, 2), QStringLiteral("P0412_2026-12-01"));
        // No apostrophe: a string cell is never a formula.
        const QJsonArray formula = row(book_, 3);
        QCOMPARE(type(formula, 1), QStringLiteral("s"));
        QCOMPARE(value(formula, 1), QStringLiteral("=1+2"));
        const QJsonArray link = row(book_, 4);
        QCOMPARE(type(link, 1), QStringLiteral("s"));
        QCOMPARE(value(link, 1), QStringLiteral("=HYPERLINK(\"http://example.org\";\"нажми\")"));
        QCOMPARE(value(link, 2), QStringLiteral("-P0633"));
    }

    void failureAndNoteColumns()
    {
        if (book_.readerMissing)
            QSKIP("python3-openpyxl is not installed");
        const QJsonArray unread = row(book_, 2);
        QCOMPARE(value(unread, 0), inputs_[1]);
        for (int column = 1; column < StatusColumn; ++column)
            QVERIFY(unread.at(column).toArray().at(0).isNull());
        QVERIFY(value(unread, StatusColumn).contains(QStringLiteral("не является файлом результатов")));
        const QJsonArray renamed = row(book_, 5);
        QVERIFY(renamed.at(StatusColumn).toArray().at(0).isNull());
        QVERIFY(value(renamed, NoteColumn).contains(QStringLiteral("P0412_2026-12-01 (2)")));
    }

    // Each column at least as wide as its longest entry, none wider than is readable.
    void widthsFitTheContents()
    {
        if (book_.readerMissing)
            QSKIP("python3-openpyxl is not installed");
        const QJsonArray widths = book_.sheet.value(QStringLiteral("widths")).toArray();
        QCOMPARE(widths.size(), NoteColumn + 1);
        QVERIFY(widths.at(0).toDouble() >= inputs_[0].size());
        QVERIFY(widths.at(1).toDouble() >= sampleLines(QStringLiteral("typical"))[1].size());
        QVERIFY(widths.at(5).toDouble() < 20);
        for (const QJsonValue &width : widths)
            QVERIFY(width.toDouble() <= 90);
        // Nothing of the workbook's making is left beside it.
        QCOMPARE(QDir(dir_.filePath(QStringLiteral("out"))).entryList({QStringLiteral(".tallyscope-*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    // The workbook's numbers are in its format's notation whatever the user's locale: under one
    // with a decimal comma, a library that formats with printf would write "45,25", which
    // spreadsheets read as 45 and openpyxl refuses.
    void sameNumbersUnderEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C.UTF-8") << "C.UTF-8";
        QTest::newRow("ru_RU.UTF-8") << "ru_RU.UTF-8";
    }
    void sameNumbersUnderEveryLocale()
    {
        QFETCH(QString, locale);
        if (!localeInstalled(locale))
            QSKIP("the locale is not installed (scripts/install-deps.sh test generates ru_RU.UTF-8)");
        QTemporaryDir out;
        const QString summary = out.filePath(QStringLiteral("Сводка.xlsx"));
        const ToolRun run = runExportTool({QStringLiteral("-o"), out.path(), QStringLiteral("--summary"), summary,
                                           sampleDataPath(QStringLiteral("comma"))},
                                          {QStringLiteral("LC_ALL=") + locale});
        QCOMPARE(run.exitCode, 0);
        const Workbook book = readWorkbook(summary);
        if (book.readerMissing)
            QSKIP("python3-openpyxl is not installed");
        QVERIFY2(!book.sheet.isEmpty(), "openpyxl could not read the workbook");
        const QJsonArray first = row(book, 1);
        QCOMPARE(type(first, 3), QStringLiteral("n"));
        QCOMPARE(first.at(3).toArray().at(0).toDouble(), 45.25);
        QCOMPARE(first.at(4).toArray().at(0).toDouble(), 1.67);
        QCOMPARE(first.at(26).toArray().at(0).toDouble(), -0.3095);
        // A width "30,7" would be read as no width at all.
        const QJsonArray widths = book.sheet.value(QStringLiteral("widths")).toArray();
        QVERIFY(widths.at(1).toDouble() > sampleLines(QStringLiteral("comma"))[1].size());
    }

    // The name's extension chooses the form unless --format says otherwise; without --summary
    // the default name takes the format's extension.
    void formChosen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("workbook");
        // "OUT" stands for the output folder.
        QTest::newRow("extension .xlsx") << QStringList{"--summary", "OUT/table.XLSX"} << "table.XLSX" << true;
        QTest::newRow("extension .csv") << QStringList{"--summary", "OUT/table.csv"} << "table.csv" << false;
        QTest::newRow("--format xlsx, no name") << QStringList{"--format", "xlsx"} << "summary.xlsx" << true;
        QTest::newRow("--format csv over .xlsx") << QStringList{"--format", "csv", "--summary", "OUT/forced.xlsx"}
                                                 << "forced.xlsx" << false;
    }
    void formChosen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, summary);
        QFETCH(bool, workbook);
        QTemporaryDir out;
        arguments.replaceInStrings(QStringLiteral("OUT"), out.path());
        QCOMPARE(runExportTool(QStringList{QStringLiteral("-o"), out.path(), sampleDataPath(QStringLiteral("typical"))} + arguments)
                     .exitCode,
                 0);
        const QByteArray bytes = contentOf(out.filePath(summary));
        // A workbook is a zip archive; the CSV begins with its byte-order mark.
        QCOMPARE(bytes.startsWith("PK\x03\x04"), workbook);
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), !workbook);
    }

    // A workbook whose target is a folder is refused before any work, and nothing of its making
    // stays behind.
    void targetThatCannotBeWritten()
    {
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("summary.xlsx"));
        QVERIFY(QDir().mkpath(target));
        const ToolRun run = runExportTool({QStringLiteral("-o"), out.path(), QStringLiteral("--summary"), target,
                                           sampleDataPath(QStringLiteral("typical"))});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.output).contains(QStringLiteral("Сводную таблицу нельзя записать в \"%1\": это папка, а не обычный файл.").arg(target)),
                 run.output.constData());
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("P0412_2026-12-01 Krepelin.txt"))));
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(QDir(out.path()).entryList({QStringLiteral(".tallyscope-*")}, QDir::Hidden | QDir::Files), QStringList());
    }

    // The library's own English lines ("[ERROR] workbook_close(): Error creating '…'"), with a
    // hostile folder name raw in them, never reach the terminal: the failure comes back as the
    // error that the run tells in its words. The folder goes away before the workbook is made.
    void libraryLinesKeptFromTheTerminal()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("итоги \x1b]0;title\x07"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/Сводка.xlsx");
        QTemporaryFile terminal;
        QVERIFY(terminal.open());
        std::optional<SaveError> failure;
        {
            XlsxSummary summary(target, ExistingFile::Keep);
            QVERIFY(!summary.open());
            summary.add({QStringLiteral("a.krp"), std::nullopt, QStringLiteral("не прочитан"), QString()});
            QVERIFY(QDir(folder).removeRecursively());
            std::fflush(stderr);
            const int saved = ::dup(2);
            ::dup2(terminal.handle(), 2);
            failure = summary.commit();
            std::fflush(stderr);
            ::dup2(saved, 2);
            ::close(saved);
        }
        QVERIFY(failure);
        QCOMPARE(failure->path, target);
        QVERIFY(failure->systemError != 0);
        terminal.seek(0);
        QCOMPARE(terminal.readAll(), QByteArray());
    }

    // A disk that fills up while the library writes its rows, in a folder whose name holds escape
    // sequences: the library does not look at its writes, and the workbook would lack rows with
    // no word. The run tells it in its words, the name written out, and writes no workbook.
    void fullDiskToldInOurWords()
    {
        QTemporaryDir in;
        QStringList inputs;
        quint32 random = 1;
        for (int i = 0; i < 40; ++i) {
            QString subject;
            for (int k = 0; k < 3000; ++k) {
                random = random * 1664525 + 1013904223;
                subject += QChar(u'а' + (random >> 24) % 32);
            }
            inputs << writeResultFile(in, QStringLiteral("r%1.krp").arg(i), withLine(sampleLines(QStringLiteral("typical")), 1, subject));
        }
        const QString folder = in.filePath(QStringLiteral("итоги \x1b]0;title\x07"));
        QVERIFY(QDir().mkpath(folder));
        ToolRun run;
        {
            // Each output of a file is smaller; the workbook's rows together are not.
            const FileSizeLimit limit(28 * 1024);
            run = runExportTool(QStringList{QStringLiteral("-o"), folder, QStringLiteral("--summary"),
                                            folder + QStringLiteral("/Сводка.xlsx")}
                                + inputs);
        }
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(!run.output.contains("[ERROR]") && !run.output.contains('\x1b') && !run.output.contains('\x07'),
                 run.output.constData());
        QVERIFY2(QString::fromUtf8(run.output).contains(QStringLiteral("итоги \\x1B]0;title\\x07/Сводка.xlsx")), run.output.constData());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Сводка.xlsx")));
    }

private:
    QTemporaryDir dir_;
    QStringList inputs_;
    Workbook book_;
};

QTEST_GUILESS_MAIN(TestBatchWorkbook)
#include "tst_batch_workbook.moc"
