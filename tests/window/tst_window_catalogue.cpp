// The catalogue window on a copy of the samples, on a real display: "Catalogue" available with
// "Data", the window beside the main one, every sample a row; filtered to one subject, a row shown
// with Enter as "Data" shows it (the question about edited text included), three rows compared
// with the notice only where the subjects differ; a file copied into the folder a row within two
// seconds, a file removed gone; the rows shown saved as the summary.
#include "CatalogueWindow.h"
#include "ResultFiles.h"
#include "SampleData.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace {

// The build's samples copied into `folder`, subfolders included; their copies' paths.
QStringList copySamples(const QString &folder)
{
    QStringList copies;
    const QDir data(QStringLiteral(TALLYSCOPE_DATA));
    for (QDirIterator it(data.path(), {QStringLiteral("*.krp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString sample = it.next();
        const QString copy = QDir(folder).filePath(data.relativeFilePath(sample));
        QDir().mkpath(QFileInfo(copy).path());
        if (!QFile::copy(sample, copy))
            qFatal("cannot copy %s", qPrintable(sample));
        copies += copy;
    }
    return copies;
}

// Types `text` into `widget` a character at a time, Cyrillic too (QTest::keyClicks takes Latin-1).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList shownStems(const CatalogueWindow &window)
{
    QStringList stems;
    for (int row = 0; row < window.shown().rowCount(); ++row)
        stems += window.shown().index(row, int(CatalogueColumn::ExportStem)).data().toString();
    return stems;
}

} // namespace

class TestWindowCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        data_ = home_.filePath(QStringLiteral("Данные практики"));
        samples_ = copySamples(data_);
        QDir().mkpath(home_.filePath(QStringLiteral("Results")));
        QVERIFY(samples_.size() >= 9);
    }

    void catalogueOfTheSamples()
    {
        BasicWindowFixture<> fixture(ViewerFolders{home_.path() + u'/', {data_, home_.filePath(QStringLiteral("Results"))}});
        MainWindow &main = fixture.mainWindow;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(!main.action(MainCommand::Catalogue)->isEnabled());
        fixture.confirmAbout();
        QVERIFY(main.action(MainCommand::Catalogue)->isEnabled());
        main.action(MainCommand::Catalogue)->trigger();
        CatalogueWindow *catalogue = main.catalogueWindow();
        QVERIFY(catalogue);
        QVERIFY(QTest::qWaitForWindowExposed(catalogue));
        QVERIFY(!catalogue->isModal());
        QVERIFY2(!catalogue->frameGeometry().intersects(main.frameGeometry())
                     || catalogue->frameGeometry().width() + main.frameGeometry().width() > main.screen()->availableGeometry().width(),
                 "the catalogue lies over the main window though there is room beside it");
        QTRY_COMPARE(catalogue->model().rowCount(), samples_.size());

        // One subject, typed in lower case: its three results in the order of their dates.
        auto *filter = partOf<QLineEdit>(*catalogue, "filterEdit");
        typeText(filter, QStringLiteral("п-0412"));
        QCOMPARE(shownStems(*catalogue), (QStringList{"P0412_2026-12-01", "P0412_2027-01-12", "P0412_2027-03-02"}));
        QCOMPARE(catalogue->shown().index(0, int(CatalogueColumn::SubjectResults)).data().toString(), QStringLiteral("3"));

        // Enter in the filter goes to the rows, Enter there shows the first as "Data" would.
        QTest::keyClick(filter, Qt::Key_Return);
        auto *table = partOf<QTableView>(*catalogue, "table");
        QVERIFY(table->hasFocus());
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(main.exportStem(), QStringLiteral("P0412_2026-12-01"));
        QVERIFY(partOf<QLabel>(*catalogue, "standing")->text().contains(QStringLiteral("(3)")));

        // Edited analysis text is not dropped unasked: "Отмена" keeps the result shown.
        analysisTextOf(main)->appendPlainText(QStringLiteral("Заключение"));
        fixture.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(fixture.dialogs.unsavedQuestions.size(), std::size_t(1));
        QCOMPARE(main.exportStem(), QStringLiteral("P0412_2026-12-01"));
        fixture.dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(main.exportStem(), QStringLiteral("P0412_2027-01-12"));

        // The three of one subject: compared without the notice.
        QTest::keySequence(table, QKeySequence::SelectAll);
        QTest::keySequence(catalogue, QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(main.compareWindow());
        QCOMPARE(main.compareWindow()->report().chart.results.size(), std::size_t(3));
        QVERIFY(partOf<QLabel>(*main.compareWindow(), "subjectsNotice")->isHidden());

        // Three of two subjects: the notice.
        filter->clear();
        typeText(filter, QStringLiteral("P0"));
        table->clearSelection();
        for (const QString &stem : {QStringLiteral("P0412_2026-12-01"), QStringLiteral("P0633_2026-12-08"), QStringLiteral("P0633_2027-01-19")}) {
            const int row = int(shownStems(*catalogue).indexOf(stem));
            QVERIFY2(row >= 0, qPrintable(stem));
            table->selectionModel()->select(catalogue->shown().index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        partOf<QPushButton>(*catalogue, "compareButton")->click();
        QVERIFY(main.compareWindow());
        QVERIFY(!partOf<QLabel>(*main.compareWindow(), "subjectsNotice")->isHidden());
        main.compareWindow()->close();

        // A file copied into a subfolder is a row within two seconds; a file removed is gone.
        const QString copied = QDir(data_).filePath(QStringLiteral("П-0633/копия.krp"));
        QVERIFY(QFile::copy(sampleDataPath(QStringLiteral("falling")), copied));
        QTRY_VERIFY_WITH_TIMEOUT(catalogue->model().rowOf(copied) >= 0, 2000);
        QVERIFY(QFile::remove(copied));
        QTRY_VERIFY_WITH_TIMEOUT(catalogue->model().rowOf(copied) < 0, 2000);

        // The rows shown saved as the summary, through the companion's CSV writer.
        filter->clear();
        typeText(filter, QStringLiteral("П-0633"));
        const QString summary = home_.filePath(QStringLiteral("Results/П-0633.csv"));
        fixture.dialogs.saveAnswers.push_back(summary);
        QTest::keySequence(catalogue, QKeySequence::Save);
        if (!fixture.dialogs.failures.empty())
            QFAIL(qPrintable(fixture.dialogs.failures.front().text));
        const QStringList lines = QString::fromUtf8(contentOf(summary)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);   // the header and the subject's three results
        QVERIFY(lines[1].contains(QStringLiteral("P0633_2026-12-08")));

        // A summary is never written over a file of the catalogue.
        fixture.dialogs.saveAnswers.push_back(samples_.front());
        const QByteArray before = contentOf(samples_.front());
        partOf<QPushButton>(*catalogue, "saveButton")->click();
        QCOMPARE(fixture.dialogs.failures.size(), std::size_t(1));
        QCOMPARE(contentOf(samples_.front()), before);
    }

private:
    QTemporaryDir home_;
    QString data_;
    QStringList samples_;
};

QTEST_MAIN(TestWindowCatalogue)
#include "tst_window_catalogue.moc"
