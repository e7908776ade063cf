// The catalogue's rows, their order, filter and standing, and the folder read in worker threads,
// from tables of result files written into a temporary folder.
#include "CatalogueFilter.h"
#include "CatalogueModel.h"
#include "CatalogueReader.h"
#include "GeneratedResults.h"
#include "InputFiles.h"
#include "LocalFileNames.h"
#include "ResultFiles.h"
#include "ResultStanding.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <fstream>

namespace {

// A result of `subject` with stem `stem` and the interval solutions `solved` (errors 1 each).
QStringList resultOf(const QString &subject, const QString &stem, const std::array<int, 8> &solved = {})
{
    // The typical sample supplies every line that is not replaced here, so two results built this
    // way differ in nothing but what the caller gives.
    QStringList lines = sampleLines(QStringLiteral("typical"));
    lines[SubjectLineIndex] = subject;
    lines[ExportStemLineIndex] = stem;
    // An array of eight zeros, which is also the default, keeps the sample's own interval rows; a
    // result with nothing solved in any interval can therefore not be asked for this way.
    if (solved != std::array<int, 8>{}) {
        for (int k = 0; k < 8; ++k)
            lines[FirstIntervalRowLineIndex + k] = intervalRow(k + 1, solved[std::size_t(k)], 1);
    }
    return lines;
}

// The catalogue's rows of `paths`, read as the reader reads them.
void addFiles(CatalogueModel &model, const QStringList &paths)
{
    // The files are read one after another in the calling thread and handed over in a single
    // addRows call, so one call of this helper is one batch to the model.
    std::vector<CatalogueRow> rows;
    for (const QString &path : paths)
        rows.push_back(catalogueRowOf(path, '.'));
    model.addRows(std::move(rows));
}

// The column's texts of the rows shown, top to bottom.
QStringList shownColumn(const CatalogueFilter &filter, CatalogueColumn column)
{
    // The texts are taken through the filter, so they show its order and its choice of rows
    // together; a cell without a value gives an empty string and still holds its place in the
    // list.
    QStringList texts;
    for (int row = 0; row < filter.rowCount(); ++row)
        texts += filter.index(row, int(column)).data().toString();
    return texts;
}

// Gives a file a chosen modification time. It has to be called after the file's last write, which
// sets a time of its own, and before the file is read into a row.
void setModified(const QString &path, const QDateTime &time)
{
    // Qt sets a file's time only while the file is open, and ReadWrite, unlike WriteOnly alone,
    // does not empty it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// Each test builds its own temporary folder and model, so none depends on another's files or on
// the order of running. Qt Test pairs a slot with the table of the same name ending in _data, so
// the two are renamed together.
class TestCatalogueModel : public QObject {
    Q_OBJECT
private slots:
    void figuresAreTheSummarys_data();
    void figuresAreTheSummarys();
    void brokenFileHasItsMessage();
    void nameInForeignBytes();
    void sortsByColumnType_data();
    void sortsByColumnType();
    void filterMatches_data();
    void filterMatches();
    void subjectsStandTogetherInTimeOrder();
    void rowsComingInKeepOrderAndCurrentRow();
    void percentileRank_data();
    void percentileRank();
    void standingAmongShownRows();
    void readerReadsFolderAndChanges();
    void listingInParts();
};

void TestCatalogueModel::figuresAreTheSummarys_data()
{
    QTest::addColumn<QString>("sample");
    for (const char *sample : {"typical", "falling", "many-errors", "comma", "Результат 1"})
        QTest::newRow(sample) << QString::fromUtf8(sample);
}

// Holds the catalogue to the summary table: the same file goes through catalogueRowOf into the
// model and through readResult into summaryCells, and columns with the same title must agree in
// text and, for figures, in number.
void TestCatalogueModel::figuresAreTheSummarys()
{
    QFETCH(QString, sample);
    QTemporaryDir dir;
    const QString path = writeResultFile(dir, sample + QStringLiteral(".krp"), sampleLines(sample));
    CatalogueModel model;
    // The cells are compared as texts, so the decimal separator is fixed here and not left to the
    // model's default.
    model.setDecimal(u'.');
    addFiles(model, {path});
    QCOMPARE(model.rowCount(), 1);

    auto read = readResult(path, '.');
    // Checked before std::get, which would throw if the file had given a failure message instead
    // of figures.
    QVERIFY(std::holds_alternative<ReadResult>(read));
    const QStringList titles = summaryColumnNames();
    const std::vector<SummaryCell> cells = summaryCells(SummaryRow{path, std::get<ReadResult>(read).figures, {}, {}});
    for (int column = 0; column < CatalogueColumnCount; ++column) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        const qsizetype summaryColumn = titles.indexOf(title);
        // Columns are paired by title, not by position. A title that the summary lacks gives -1
        // and has nothing to be compared with.
        if (summaryColumn < 0)
            continue;
        const SummaryCell &cell = cells[std::size_t(summaryColumn)];
        QCOMPARE(model.index(0, column).data().toString(), cell.text);
        // The text alone would not show what a column sorts by; for a figure the sort role must
        // hold the number itself.
        if (figureOf(CatalogueColumn(column)))
            QCOMPARE(model.index(0, column).data(CatalogueModel::SortRole).toDouble(), cell.number);
    }
    // No folder was set on this model, so the file is shown by its full path; with a folder set it
    // is shown by its name within that folder.
    QCOMPARE(model.index(0, int(CatalogueColumn::File)).data().toString(), path);
}

// A file that cannot be read as a result still gets a row: the reader's message stands in the
// status column and the figures stay empty, while the name and the date, which do not depend on
// the contents, are there.
void TestCatalogueModel::brokenFileHasItsMessage()
{
    QTemporaryDir dir;
    const QString path = writeBytes(dir.filePath(QStringLiteral("заметки.txt")), "plain text, never scrambled\r\n");
    CatalogueModel model;
    model.setFolder(dir.path());
    addFiles(model, {path});
    QCOMPARE(model.rowCount(), 1);
    auto read = readResult(path, '.');
    QVERIFY(std::holds_alternative<QString>(read));
    QCOMPARE(model.index(0, int(CatalogueColumn::Status)).data().toString(), std::get<QString>(read));
    QCOMPARE(model.index(0, int(CatalogueColumn::File)).data().toString(), QStringLiteral("заметки.txt"));
    QCOMPARE(model.index(0, int(CatalogueColumn::TotalSolved)).data().toString(), QString());
    // An invalid value, not 0: a missing total must stay distinct from a test in which nothing was
    // solved.
    QVERIFY(!model.index(0, int(CatalogueColumn::TotalSolved)).data(CatalogueModel::SortRole).isValid());
    QVERIFY(!model.index(0, int(CatalogueColumn::Date)).data().toString().isEmpty());
}

// Follows a name that is not valid UTF-8 from the folder listing through reading to display. The
// byte D0 opens a two-byte character in UTF-8, but the E5 after it cannot continue one, so an
// ordinary conversion would lose the name and with it the way to the file.
void TestCatalogueModel::nameInForeignBytes()
{
    // "Результат.krp" in Windows-1251 bytes, as a file copied from a Windows machine is named.
    QTemporaryDir dir;
    const QString name = fileNameFromLocal(QByteArray("\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2.krp"));
    const QString path = dir.filePath(name);
    {
        // The file is created through localPath, which turns the name back into its bytes. The
        // braces close the stream, and so write out its buffer, before the reader looks into the
        // folder.
        std::ofstream file(localPath(path), std::ios::binary);
        const QByteArray bytes = resultFileBytes(sampleLines(QStringLiteral("typical")));
        file.write(bytes.constData(), bytes.size());
    }
    CatalogueReader reader('.');
    CatalogueModel model;
    model.setFolder(dir.path());
    // Reading takes place in worker threads, and the model as context makes the slot run in the
    // model's thread. It also ends the connection when the model is destroyed, which happens
    // before the reader is.
    connect(&reader, &CatalogueReader::rowsReady, &model, [&] { model.addRows(reader.takeRows(10)); });
    reader.readFolder(dir.path());
    QTRY_COMPARE(model.rowCount(), 1);
    QVERIFY2(model.row(0).figures, qPrintable(model.row(0).failure));
    // A size above zero shows that the row's stamp, too, was taken from the file itself.
    QVERIFY(model.row(0).stamp.size > 0);
    QCOMPARE(model.index(0, int(CatalogueColumn::File)).data().toString(), shownFileName(name));
    // A byte that could not be decoded is shown written out, as a backslash, x and two hex digits,
    // and not as a replacement character that would make different names look alike.
    QVERIFY(model.index(0, int(CatalogueColumn::File)).data().toString().contains(QStringLiteral("\\xD0")));
}

void TestCatalogueModel::sortsByColumnType_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");   // the stems top to bottom, ascending
    // Totals 8, 80 and 800: as texts "80" would come after "800".
    QTest::newRow("number") << int(CatalogueColumn::TotalSolved) << QStringList{"Б", "а", "в"};
    // The intervals of "в" fall from 300 to 10, those of "Б" are all 1, and those of "а" rise from
    // 1 to 36: a negative, a zero and a positive slope.
    QTest::newRow("slope, negative first") << int(CatalogueColumn::Slope) << QStringList{"в", "Б", "а"};
    // Modified 2025, 2024, 2026: as texts "01.03.2024" ... would sort by the day first.
    QTest::newRow("date") << int(CatalogueColumn::Date) << QStringList{"Б", "а", "в"};
    // By code point the capital "Б" would come before the small "а"; with case set aside it stands
    // between "а" and "в".
    QTest::newRow("text, case aside") << int(CatalogueColumn::ExportStem) << QStringList{"а", "Б", "в"};
    // Names compare character by character, not by the numbers in them: r10.krp, r100.krp, r9.krp.
    QTest::newRow("file") << int(CatalogueColumn::File) << QStringList{"а", "в", "Б"};
}

// Sorts three results by one column in both directions and reads the order off the stems. The
// values in each tested column all differ, so descending must be the exact reverse of ascending.
void TestCatalogueModel::sortsByColumnType()
{
    QFETCH(int, column);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString subject = QStringLiteral("Испытуемый: код П-1");
    // The eight counts of a, b and c add up to 70, 8 and 800. In number order that is Б, а, в,
    // whereas as texts "70" would come before "8".
    const QString a = writeResultFile(dir, QStringLiteral("r10.krp"), resultOf(subject, QStringLiteral("а"), {1, 1, 1, 1, 10, 10, 10, 36}));
    const QString b = writeResultFile(dir, QStringLiteral("r9.krp"), resultOf(subject, QStringLiteral("Б"), {1, 1, 1, 1, 1, 1, 1, 1}));
    const QString c = writeResultFile(dir, QStringLiteral("r100.krp"), resultOf(subject, QStringLiteral("в"), {300, 200, 100, 100, 50, 20, 20, 10}));
    // The date column shows the file's modification time, which is read along with the file, so
    // the times are set before addFiles.
    setModified(a, QDateTime(QDate(2025, 1, 2), QTime(9, 0)));
    setModified(b, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    setModified(c, QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    CatalogueModel model;
    model.setFolder(dir.path());
    // Added as в, а, Б, which is none of the ascending orders expected, so a filter that left the
    // rows as they came would fail.
    addFiles(model, {c, a, b});
    CatalogueFilter filter(model);
    filter.sort(column, Qt::AscendingOrder);
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem), expected);
    filter.sort(column, Qt::DescendingOrder);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem), expected);
}

// Each text is looked for in the subject line, the stem and the file name with case ignored. The
// subject codes have a Cyrillic "П" and the stems a Latin "P", so "п-0412" can match only a
// subject and "p0633" only a stem.
void TestCatalogueModel::filterMatches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty shows all") << QString() << QStringList{"P0412_2026-12-01", "P0633_2026-12-08", "ОБСЛ-7"};
    QTest::newRow("subject, lower case Cyrillic") << QStringLiteral("п-0412") << QStringList{"P0412_2026-12-01"};
    QTest::newRow("subject, upper case Cyrillic") << QStringLiteral("ЖЕНЩИНА") << QStringList{"ОБСЛ-7"};
    QTest::newRow("stem, mixed case Cyrillic") << QStringLiteral("обСл") << QStringList{"ОБСЛ-7"};
    QTest::newRow("stem, Latin lower case") << QStringLiteral("p0633") << QStringList{"P0633_2026-12-08"};
    QTest::newRow("file name") << QStringLiteral("РЕЗУЛЬТАТ") << QStringList{"P0633_2026-12-08"};
    // The first file is a.krp with the stem P0412_2026-12-01. Were the fields simply joined before
    // the search, "krpP0412" would be found at the seam.
    QTest::newRow("not across the file name and the stem") << QStringLiteral("krpP0412") << QStringList{};
    QTest::newRow("nothing") << QStringLiteral("П-9999") << QStringList{};
}

void TestCatalogueModel::filterMatches()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QStringList paths{
        writeResultFile(dir, QStringLiteral("a.krp"), resultOf(QStringLiteral("Испытуемый: код П-0412, мужчина"), QStringLiteral("P0412_2026-12-01"))),
        writeResultFile(dir, QStringLiteral("Результат 2.krp"), resultOf(QStringLiteral("Испытуемый: код П-0633, мужчина"), QStringLiteral("P0633_2026-12-08"))),
        writeResultFile(dir, QStringLiteral("c.krp"), resultOf(QStringLiteral("Испытуемая: код Ж-0007, женщина"), QStringLiteral("ОБСЛ-7"))),
    };
    CatalogueModel model;
    addFiles(model, paths);
    CatalogueFilter filter(model);
    // Sorting by stem fixes the order for the row that shows all three: the Latin "P" stems come
    // before the Cyrillic one.
    filter.sort(int(CatalogueColumn::ExportStem));
    filter.setText(text);
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem), expected);
}

// Sorting by subject line has a second key, the date in the stem. File times cannot stand in for
// it: the first subject's files are written in the order December, October, November and must be
// shown as October, November, December.
void TestCatalogueModel::subjectsStandTogetherInTimeOrder()
{
    QTemporaryDir dir;
    const QString first = QStringLiteral("Испытуемый: код П-0412");
    const QString second = QStringLiteral("Испытуемый: код П-0633");
    // Read in an order that is neither the subjects' nor the dates', one of them undated.
    const QStringList paths{
        writeResultFile(dir, QStringLiteral("1.krp"), resultOf(first, QStringLiteral("P0412_2026-12-15"))),
        writeResultFile(dir, QStringLiteral("2.krp"), resultOf(second, QStringLiteral("P0633_2026-11-02"))),
        writeResultFile(dir, QStringLiteral("3.krp"), resultOf(first, QStringLiteral("P0412_2026-10-01"))),
        writeResultFile(dir, QStringLiteral("4.krp"), resultOf(second, QStringLiteral("P0633_2026-09-30"))),
        writeResultFile(dir, QStringLiteral("5.krp"), resultOf(first, QStringLiteral("P0412_2026-11-20"))),
        writeBytes(dir.filePath(QStringLiteral("6.krp")), "broken"),
    };
    CatalogueModel model;
    addFiles(model, paths);
    CatalogueFilter filter(model);
    filter.sort(int(CatalogueColumn::SubjectLine));
    // The broken file has no subject and stands after all who have one.
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem),
             (QStringList{"P0412_2026-10-01", "P0412_2026-11-20", "P0412_2026-12-15", "P0633_2026-09-30",
                          "P0633_2026-11-02", QString()}));
    // The count is the subject's total and is repeated on each of that subject's rows; the broken
    // file has none.
    QCOMPARE(shownColumn(filter, CatalogueColumn::SubjectResults), (QStringList{"3", "3", "3", "2", "2", QString()}));

    // A subject's count follows files that go.
    model.removeFiles({paths[0]});
    // The first subject's two remaining rows go from 3 to 2 although only the third row was
    // removed, so a removal has to refresh the other rows of the same subject as well.
    QCOMPARE(shownColumn(filter, CatalogueColumn::SubjectResults), (QStringList{"2", "2", "2", "2", QString()}));
}

void TestCatalogueModel::rowsComingInKeepOrderAndCurrentRow()
{
    // Rows come in batches while the view is sorted and a row is current (a persistent index, as
    // the view keeps its current row): each batch is merged into the order, the current row stays
    // on its file through batches, the filter, a row read again and a file gone.
    QTemporaryDir dir;
    const QString first = QStringLiteral("Испытуемый: код П-0412");
    const QString second = QStringLiteral("Испытуемый: код П-0633");
    const QStringList paths{
        writeResultFile(dir, QStringLiteral("1.krp"), resultOf(second, QStringLiteral("P0633_2026-11-02"))),
        writeResultFile(dir, QStringLiteral("2.krp"), resultOf(first, QStringLiteral("P0412_2026-12-15"))),
        writeResultFile(dir, QStringLiteral("3.krp"), resultOf(first, QStringLiteral("P0412_2026-10-01"))),
        writeResultFile(dir, QStringLiteral("4.krp"), resultOf(second, QStringLiteral("P0633_2026-09-30"))),
        writeResultFile(dir, QStringLiteral("5.krp"), resultOf(first, QStringLiteral("P0412_2026-11-20"))),
    };
    CatalogueModel model;
    CatalogueFilter filter(model);
    // The order is chosen while the model is still empty, so every later batch has to be put in
    // its place by the filter without another call of sort.
    filter.sort(int(CatalogueColumn::SubjectLine));
    addFiles(model, {paths[0], paths[1]});
    // After the first batch the order is P0412 of December, then P0633 of November, so row 1 is
    // the file 1.krp, which is followed from here on.
    const QPersistentModelIndex current = filter.index(1, int(CatalogueColumn::ExportStem));
    QCOMPARE(current.data().toString(), QStringLiteral("P0633_2026-11-02"));
    addFiles(model, {paths[2], paths[3]});
    addFiles(model, {paths[4]});
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem),
             (QStringList{"P0412_2026-10-01", "P0412_2026-11-20", "P0412_2026-12-15", "P0633_2026-09-30", "P0633_2026-11-02"}));
    // Three rows have come in above it, two of the first subject and the earlier one of the
    // second: 1 + 3 = 4.
    QCOMPARE(current.row(), 4);

    // The current row matches this text and so stays shown while the rows of the other subject are
    // hidden and brought back.
    filter.setText(QStringLiteral("p0633"));
    QCOMPARE(current.data().toString(), QStringLiteral("P0633_2026-11-02"));
    filter.setText(QString());

    // Read again as a test of the first subject, dated first of all: it moves, the current row too.
    writeResultFile(dir, QStringLiteral("1.krp"), resultOf(first, QStringLiteral("P0412_2026-01-05")));
    // A path that the model already holds replaces its row and does not add a second one, so the
    // persistent index goes on pointing to the same file with its new contents.
    addFiles(model, {paths[0]});
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem).first(), QStringLiteral("P0412_2026-01-05"));
    QCOMPARE(current.row(), 0);
    QCOMPARE(current.data().toString(), QStringLiteral("P0412_2026-01-05"));

    model.removeFiles({paths[2], paths[4]});
    QCOMPARE(shownColumn(filter, CatalogueColumn::ExportStem),
             (QStringList{"P0412_2026-01-05", "P0412_2026-12-15", "P0633_2026-09-30"}));
    QCOMPARE(current.row(), 0);
    model.removeFiles({paths[0]});
    // With its file gone the index becomes invalid; it must not slip to the row that takes its
    // place.
    QVERIFY(!current.isValid());
}

// The rank is the share of values below the given one plus half the share of those equal to it,
// itself included, times 100. For 9 among 1, 1, 2, 9, 9 three are below and two equal: (3 + 1) / 5
// gives 80. A value alone gets 50.
void TestCatalogueModel::percentileRank_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rank");
    QTest::newRow("one alone") << QList<double>{7} << 7.0 << 50.0;
    QTest::newRow("lowest of four") << QList<double>{1, 2, 3, 4} << 1.0 << 12.5;
    // The values come in descending order here: the function must not count on sorted input.
    QTest::newRow("third of four") << QList<double>{4, 3, 2, 1} << 3.0 << 62.5;
    QTest::newRow("all equal") << QList<double>{5, 5, 5, 5} << 5.0 << 50.0;
    QTest::newRow("ties below") << QList<double>{1, 1, 2, 9, 9} << 9.0 << 80.0;
    QTest::newRow("negative slopes") << QList<double>{-2.5, -0.25, 0, 0.75} << -0.25 << 37.5;
}

void TestCatalogueModel::percentileRank()
{
    QFETCH(QList<double>, values);
    QFETCH(double, value);
    QFETCH(double, rank);
    // The leading colons reach the function under test, since inside the class this slot of the
    // same name hides it. Comparing whole optionals makes an empty answer fail as well.
    QCOMPARE(::percentileRank(std::vector<double>(values.begin(), values.end()), value), std::optional<double>(rank));
}

// Ranks one result among those shown by solved, errors and slope, in that order. The four tests
// have totals of 17, 34, 51 and 68 and the same errors, so every rank can be worked out by hand.
void TestCatalogueModel::standingAmongShownRows()
{
    QTemporaryDir dir;
    const QString subject = QStringLiteral("Испытуемый: код П-1");
    QStringList paths;
    for (int i = 1; i <= 4; ++i)
        paths += writeResultFile(dir, QStringLiteral("%1.krp").arg(i),
                                 resultOf(subject, QStringLiteral("S%1").arg(i), {i, i, i, i, i, i, i, 10 * i}));
    paths += writeBytes(dir.filePath(QStringLiteral("broken.krp")), "broken");
    CatalogueModel model;
    addFiles(model, paths);
    // These are pointers to the model's own rows, gathered after the last addRows; the model must
    // stay unchanged for as long as they are used.
    std::vector<const CatalogueRow *> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.push_back(&model.row(row));
    const std::optional<ResultStanding> standing = standingOf(shown, model.row(model.rowOf(paths[2])));
    QVERIFY(standing);
    QCOMPARE(standing->among, 4);   // the broken file is not ranked
    // Solved 3 of 1..4: 62.5; errors all 8: 50; slope rises with i: 62.5.
    QCOMPARE(standing->ranks, (std::vector<double>{62.5, 50, 62.5}));
    // The text has to give the number of results compared and to say that the rank is not a norm.
    const QString text = standingText(*standing);
    QVERIFY2(text.contains(QStringLiteral("(4)")) && text.contains(QStringLiteral("не норма")), qPrintable(text));
    // A row without figures has no standing of its own, just as it is left out of the others'
    // count.
    QVERIFY(!standingOf(shown, model.row(model.rowOf(paths[4]))));
}

// Reads a folder with its subfolder in full, then looks again after changes. The first argument of
// listed is the number of files to be read: all 35 at first, then only those that differ.
void TestCatalogueModel::readerReadsFolderAndChanges()
{
    QTemporaryDir dir;
    QStringList paths = writeGeneratedResults(dir.path(), 30);
    paths += writeGeneratedResults(dir.filePath(QStringLiteral("вложенная папка")), 5);
    CatalogueReader reader('.');
    CatalogueModel model;
    // Rows are taken seven at a time, fewer than there are, so all 35 arrive only if the reader
    // goes on signalling while rows wait.
    connect(&reader, &CatalogueReader::rowsReady, &model, [&] { model.addRows(reader.takeRows(7)); });
    QSignalSpy listed(&reader, &CatalogueReader::listed);
    QSignalSpy finished(&reader, &CatalogueReader::finished);
    reader.readFolder(dir.path());
    QTRY_COMPARE(finished.size(), 1);
    // takeFirst also empties the spy, so the wait after lookAgain counts from zero again; the same
    // goes for listed.
    QCOMPARE(finished.takeFirst().at(0).toBool(), false);
    QCOMPARE(listed.takeFirst().at(0).toLongLong(), 35);
    // The test waits for the rows separately and does not take it for granted that the last of
    // them are in the model once finished arrives.
    QTRY_COMPARE(model.rowCount(), 35);
    for (const QString &path : paths)
        QVERIFY2(model.rowOf(path) >= 0, qPrintable(path));

    // One changed, one gone, one new: only the changed and the new are read again.
    writeBytes(paths[3], resultFileBytes(resultOf(QStringLiteral("Испытуемый: другой"), QStringLiteral("changed"))));
    // A minute ahead, so that the time surely differs from the one first read even if both writes
    // fall within one tick of the file system's clock.
    setModified(paths[3], QDateTime::currentDateTime().addSecs(60));
    QFile::remove(paths[7]);
    const QString added = writeResultFile(dir, QStringLiteral("вложенная папка/new.krp"), resultOf(QStringLiteral("Испытуемый: новый"), QStringLiteral("new")));
    // The reader only reports files that are gone; taking their rows out is left to whoever
    // listens to listed.
    connect(&reader, &CatalogueReader::listed, &model, [&](qsizetype, const QStringList &gone) { model.removeFiles(gone); });
    // Only the top folder is named, yet the new file lies in the subfolder, so the look has to go
    // down into it.
    reader.lookAgain({dir.path()});
    QTRY_COMPARE(finished.size(), 1);
    const QList<QVariant> look = listed.takeFirst();
    QCOMPARE(look.at(0).toLongLong(), 2);
    QCOMPARE(look.at(1).toStringList(), QStringList{paths[7]});
    QVERIFY(look.at(2).toStringList().contains(dir.filePath(QStringLiteral("вложенная папка"))));
    // One row gone and one added leave 35; the changed file keeps its single row.
    QTRY_COMPARE(model.rowCount(), 35);
    QCOMPARE(model.row(model.rowOf(paths[3])).figures->exportStem, QStringLiteral("changed"));
    QVERIFY(model.rowOf(added) >= 0);
    QCOMPARE(model.rowOf(paths[7]), -1);
}

void TestCatalogueModel::listingInParts()
{
    // The catalogue's listing takes the files the companion's does, a part at a time, and stops
    // when told.
    QTemporaryDir dir;
    writeGeneratedResults(dir.path(), 20);
    writeGeneratedResults(dir.filePath(QStringLiteral("вложенная папка/ещё одна")), 3);
    writeBytes(dir.filePath(QStringLiteral(".скрытый.krp")), "broken");
    // A link to a folder is not followed. If it were, the three files below it would be listed a
    // second time, 27 in all, and the link would appear among the folders.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("вложенная папка")), dir.filePath(QStringLiteral("ссылка"))));
    std::vector<QStringList> parts;
    // The callback gets each part as it is filled and returns true to go on or false to stop; the
    // call itself returns the folders visited.
    const QStringList folders = listFolderFiles(dir.path(), 8, [&](QStringList files) {
        parts.push_back(std::move(files));
        return true;
    });
    QStringList listed;
    for (const QStringList &part : parts) {
        QVERIFY(part.size() <= 8);
        listed += part;
    }
    QStringList companions;
    const InputList taken = inputFilesOf({dir.path()}, true, RunTargets{}).files;
    for (qsizetype i = 0; i < taken.size(); ++i)
        companions += taken[i];
    // Both lists are sorted because only the set of files has to agree, not the order in which the
    // two listings come upon them.
    listed.sort();
    companions.sort();
    // 20 in the top folder, 3 in the innermost and the hidden one. The hidden file is listed
    // although its contents are broken, since listing does not read them.
    QCOMPARE(listed.size(), 24);
    QCOMPARE(listed, companions);
    // The middle folder counts as visited too, although it was made only as the way to the inner
    // one.
    QCOMPARE(QSet<QString>(folders.cbegin(), folders.cend()),
             (QSet<QString>{dir.path(), dir.filePath(QStringLiteral("вложенная папка")),
                            dir.filePath(QStringLiteral("вложенная папка/ещё одна"))}));

    qsizetype takenBeforeStop = 0;
    listFolderFiles(dir.path(), 8, [&](QStringList files) {
        takenBeforeStop += files.size();
        return false;
    });
    // The first part is full, 8 of the 24 files, and after the refusal the callback is not called
    // again.
    QCOMPARE(takenBeforeStop, 8);
}

// The reader's signals need an event loop but nothing here needs a display, so the test runs
// without a GUI application.
QTEST_GUILESS_MAIN(TestCatalogueModel)
#include "tst_catalogue_model.moc"
