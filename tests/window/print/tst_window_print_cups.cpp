// Printing through a real print system (with-cups.sh): the typical sample printed from the main
// window by the keyboard alone, Ctrl+P and Enter in the system's print dialog typed on the X
// server's keyboard, on the A4 and the
// Letter printer; a dialog left with Escape that prints nothing; the printer and page setup kept
// from one print to the next; and the print system's refusals told: a printer that takes no jobs,
// and none at all.
//
// The text is read from the job's document as the print system received it: the cups-pdf
// printer passes every page through Ghostscript, which, as Debian 12 ships it, loses the Unicode
// of embedded fonts, so that poppler reads its Cyrillic as other letters. The printer's own file
// still shows that the job went through and on which paper.
#include "Poppler.h"
#include "ResultFiles.h"
#include "ResultShape.h"
#include "SampleData.h"
#include "SystemDialogs.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

// The test's answers for the file dialogs, the system's own print dialog.
struct PrintingDialogs : AnsweringDialogs {
    SystemDialogs system;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override { return system.choosePrinter(parent, printer); }
};

// Keys typed on the X server's keyboard, to whichever window has it.
void typeKeys(const QString &keys)
{
    QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// The result file shown (the typical sample by default), then Ctrl+P typed on the keyboard and,
// once the print dialog has it, `key`, after `look` has seen the dialog; false when a step did not
// come about. The dialog runs in the handler of Ctrl+P, so its key is typed from a timer that the
// dialog's own event loop runs.
bool printedByKeys(BasicWindowFixture<PrintingDialogs> &window, const QString &key,
                   const QString &file = sampleDataPath(QStringLiteral("typical")),
                   const std::function<void(QPrintDialog &)> &look = {})
{
    if (!window.showLoaded(file).isEmpty())
        return false;
    window.mainWindow.activateWindow();
    if (!QTest::qWaitForWindowActive(&window.mainWindow))
        return false;
    bool typed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!typed && dialog && dialog->isActiveWindow()) {
            typed = true;
            if (look)
                look(*dialog);
            typeKeys(key);
        }
    });
    poll.start(50);
    typeKeys(QStringLiteral("ctrl+p"));
    return QTest::qWaitFor([&] { return typed && !QApplication::activeModalWidget(); }, 60000);
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    QStringList files;
    for (const QFileInfo &file : QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Time))
        files += file.filePath();
    return files;
}

// Whether the print system has no job left to do.
bool queueEmpty()
{
    return programOutput(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty();
}

} // namespace

class TestWindowPrintCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        output_ = qEnvironmentVariable("TALLYSCOPE_PRINT_OUTPUT");
        jobs_ = qEnvironmentVariable("TALLYSCOPE_PRINT_JOBS");
        if (output_.isEmpty() || jobs_.isEmpty())
            QSKIP("needs the print system of with-cups.sh");
        if (QGuiApplication::platformName() != u"xcb" || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("types on an X server's keyboard through xdotool");
        QVERIFY(dir_.isValid());
    }

    void printedByKeyboard_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("pageSize");   // as pdfinfo gives it
        QTest::newRow("A4") << "tallyscope-a4" << "595 x 842 pts (A4)";
        QTest::newRow("Letter") << "tallyscope-letter" << "612 x 792 pts (letter)";
    }
    void printedByKeyboard()
    {
        QFETCH(QString, printer);
        QFETCH(QString, pageSize);
        // The printer a new run's dialog starts with.
        QVERIFY(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-d"), printer}) == 0);
        const int jobsBefore = int(filesIn(jobs_, QStringLiteral("d*")).size());

        BasicWindowFixture<PrintingDialogs> window;
        QVERIFY(printedByKeys(window, QStringLiteral("Return")));
        QVERIFY2(window.dialogs.failures.empty(), qPrintable(window.dialogs.failures.empty() ? QString() : window.dialogs.failures.front().text));

        QVERIFY(QTest::qWaitFor([&] { return filesIn(jobs_, QStringLiteral("d*")).size() > jobsBefore && queueEmpty(); }, 60000));
        QVERIFY(QTest::qWaitFor([&] { return !filesIn(output_, QStringLiteral("*.pdf")).isEmpty(); }, 10000));
        const QString printed = filesIn(output_, QStringLiteral("*.pdf")).constFirst();
        const QString sent = filesIn(jobs_, QStringLiteral("d*")).constFirst();

        // What "Save" → "Report" writes for the same result.
        const QString report = dir_.filePath(printer + QStringLiteral(".pdf"));
        window.dialogs.saveAnswers = {report};
        window.mainWindow.action(MainCommand::SaveReport)->trigger();
        QVERIFY(window.dialogs.failures.empty());

        QCOMPARE(pdfInfo(printed, QStringLiteral("Page size")), pageSize);
        QCOMPARE(pdfInfo(printed, QStringLiteral("Pages")), pdfInfo(report, QStringLiteral("Pages")));
        QCOMPARE(pdfInfo(sent, QStringLiteral("Page size")), pageSize);
        QCOMPARE(pdfText(sent), pdfText(report));
        // Within the same margins: the heading stands where the report has it.
        QCOMPARE(wordBox(sent, QStringLiteral("Испытуемый:")), wordBox(report, QStringLiteral("Испытуемый:")));
        QFile::remove(printed);
    }

    // The job is named after the export stem in Latin letters, which cups-pdf keeps in the name of
    // its file; the dialog starts on the printer and proposes, for "Print to file", the file
    // "Save" → "Report" proposes.
    void namedAfterStem()
    {
        QVERIFY(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("tallyscope-a4")}) == 0);
        const QString result = writeResultFile(dir_, QStringLiteral("Жукова.krp"),
                                               withLine(sampleLines(QStringLiteral("typical")), ExportStemLineIndex, QStringLiteral("Жукова_Юлия_2026-12-01")));
        BasicWindowFixture<PrintingDialogs> window;
        QString printer;
        QString proposed;
        QVERIFY(printedByKeys(window, QStringLiteral("Return"), result, [&](QPrintDialog &dialog) {
            if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers")))
                printer = printers->currentText();
            if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
                proposed = file->text();
        }));
        QVERIFY(window.dialogs.failures.empty());
        QCOMPARE(printer, QStringLiteral("tallyscope-a4"));
        QCOMPARE(proposed, window.mainWindow.folders().results + QStringLiteral("/Жукова_Юлия_2026-12-01 Krepelin.pdf"));

        QVERIFY(QTest::qWaitFor([&] { return !filesIn(output_, QStringLiteral("*.pdf")).isEmpty(); }, 60000));
        const QString printed = QFileInfo(filesIn(output_, QStringLiteral("*.pdf")).constFirst()).fileName();
        // cups-pdf makes "_" of the spaces, and may add what its buffer held after the name.
        QVERIFY2(printed.startsWith(QStringLiteral("Zhukova_Iuliia_2026-12-01_Krepelin")), qPrintable(printed));
        QFile::remove(filesIn(output_, QStringLiteral("*.pdf")).constFirst());
        QVERIFY(QTest::qWaitFor(queueEmpty, 10000));
    }

    void escapePrintsNothing()
    {
        const int jobsBefore = int(filesIn(jobs_, QStringLiteral("d*")).size());
        BasicWindowFixture<PrintingDialogs> window;
        QVERIFY(printedByKeys(window, QStringLiteral("Escape")));
        QVERIFY(window.dialogs.failures.empty());
        QTest::qWait(1000);
        QCOMPARE(int(filesIn(jobs_, QStringLiteral("d*")).size()), jobsBefore);
        QVERIFY(queueEmpty());
        QVERIFY(filesIn(output_, QStringLiteral("*.pdf")).isEmpty());
    }

    void setupKeptForTheRun()
    {
        QVERIFY(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("tallyscope-a4")}) == 0);
        WindowFixture window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        const QString path = dir_.filePath(QStringLiteral("kept.pdf"));
        QPageLayout second;
        QString secondFile;
        QPrinter::OutputFormat secondFormat = QPrinter::NativeFormat;
        window.dialogs.printAnswers = {[&](QPrinter &printer) {
                                           printer.setPageSize(QPageSize(QPageSize::Letter));
                                           printer.setPageOrientation(QPageLayout::Landscape);
                                           printer.setOutputFormat(QPrinter::PdfFormat);
                                           printer.setOutputFileName(path);
                                           return true;
                                       },
                                       [&](QPrinter &printer) {
                                           second = printer.pageLayout();
                                           secondFile = printer.outputFileName();
                                           secondFormat = printer.outputFormat();
                                           return false;
                                       }};
        window.mainWindow.action(MainCommand::PrintReport)->trigger();
        window.mainWindow.action(MainCommand::PrintReport)->trigger();
        QVERIFY(window.dialogs.failures.empty());
        QCOMPARE(window.dialogs.printShown, 2);
        QCOMPARE(pdfInfo(path, QStringLiteral("Page size")), QStringLiteral("792 x 612 pts (letter)"));
        QCOMPARE(second.pageSize().id(), QPageSize::Letter);
        QCOMPARE(second.orientation(), QPageLayout::Landscape);
        // Printing to a file again, proposed where "Save" → "Report" proposes it.
        QCOMPARE(secondFormat, QPrinter::PdfFormat);
        QCOMPARE(secondFile, window.mainWindow.folders().results + QStringLiteral("/P0412_2026-12-01 Krepelin.pdf"));
        // A new run starts afresh.
        WindowFixture next;
        next.load(sampleDataPath(QStringLiteral("typical")));
        next.dialogs.printAnswers = {[&](QPrinter &printer) {
            second = printer.pageLayout();
            return false;
        }};
        next.mainWindow.action(MainCommand::PrintReport)->trigger();
        QCOMPARE(second.pageSize().id(), QPageSize::A4);
        QCOMPARE(second.orientation(), QPageLayout::Portrait);
    }

    void refusedJobTold()
    {
        QVERIFY(QProcess::execute(QStringLiteral("cupsreject"), {QStringLiteral("tallyscope-a4")}) == 0);
        const auto acceptAgain = qScopeGuard([] { QProcess::execute(QStringLiteral("cupsaccept"), {QStringLiteral("tallyscope-a4")}); });
        const int jobsBefore = int(filesIn(jobs_, QStringLiteral("d*")).size());
        WindowFixture window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        window.dialogs.printAnswers = {[](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(QStringLiteral("tallyscope-a4"));
            return true;
        }};
        window.mainWindow.action(MainCommand::PrintReport)->trigger();
        QCOMPARE(window.dialogs.failures.size(), std::size_t(1));
        QCOMPARE(window.dialogs.failures.front().text,
                 QStringLiteral("Задание печати не принято принтером \"tallyscope-a4\" (принтер сейчас не принимает задания). "
                                "Ничего не напечатано."));
        QCOMPARE(int(filesIn(jobs_, QStringLiteral("d*")).size()), jobsBefore);
    }

    // Last: the printers are taken away.
    void noPrinterTold()
    {
        for (const QString &printer : {QStringLiteral("tallyscope-a4"), QStringLiteral("tallyscope-letter")})
            QVERIFY(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), printer}) == 0);
        WindowFixture window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        window.mainWindow.action(MainCommand::PrintReport)->trigger();
        QCOMPARE(window.dialogs.printShown, 0);
        QCOMPARE(window.dialogs.failures.size(), std::size_t(1));
        QVERIFY2(window.dialogs.failures.front().text.startsWith(QStringLiteral("Печать невозможна: в системе не установлен ни один принтер.")),
                 qPrintable(window.dialogs.failures.front().text));
    }

private:
    QString output_;
    QString jobs_;
    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowPrintCups)
#include "tst_window_print_cups.moc"
