// "Print" in the main window without a print system: its place in the menu and when it can be
// used, the pages drawn onto a printer of each page size against the report's, printing to a file
// from the preview, the system's preview itself, and the message where there is no printer.
#include "DocumentPdf.h"
#include "Poppler.h"
#include "PrintSystem.h"
#include "Printing.h"
#include "ResultFiles.h"
#include "SampleData.h"
#include "SystemDialogs.h"
#include "WindowFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

namespace {

// The test's answers, but the system's own preview.
struct PreviewDialogs : AnsweringDialogs {
    SystemDialogs system;
    void showPrintPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &)> &paint) override
    {
        system.showPrintPreview(parent, printer, paint);
    }
};

void printToFile(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

Q_DECLARE_METATYPE(MainCommand)

class TestWindowPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A print system that does not answer: no printer at all.
        qputenv("CUPS_SERVER", "127.0.0.1:1");
        qputenv("SOURCE_DATE_EPOCH", "1798675200");
        QVERIFY(dir_.isValid());
    }

    void menuEntry()
    {
        WindowFixture window;
        QStringList bar;
        for (const QAction *action : window.mainWindow.menuBar()->actions())
            bar += action->text();
        QCOMPARE(bar.mid(bar.indexOf(QStringLiteral("&Data"))),
                 QStringList({QStringLiteral("&Data"), QStringLiteral("&Save"), QStringLiteral("&Print"), QStringLiteral("&Compare"),
                              QStringLiteral("Ca&talogue")}));
        QStringList entries;
        for (const QAction *action : window.mainWindow.action(MainCommand::Print)->menu()->actions())
            entries += action->text();
        QCOMPARE(entries, QStringList({QStringLiteral("&Report..."), QStringLiteral("Pre&view")}));
        QCOMPARE(window.mainWindow.action(MainCommand::PrintReport)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }

    // Ctrl+P does nothing until a result is shown, as "Save" is greyed; then it prints, and here
    // the print system out of reach is told instead of a dialog that could print nowhere.
    void availableWithSave()
    {
        WindowFixture window;
        window.mainWindow.show();
        window.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        window.confirmAbout();
        QVERIFY(!window.mainWindow.action(MainCommand::Print)->isEnabled());
        QTest::keyClick(&window.mainWindow, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(window.dialogs.failures.empty());

        window.open(sampleDataPath(QStringLiteral("typical")));
        QVERIFY(window.mainWindow.action(MainCommand::Print)->isEnabled() && window.mainWindow.action(MainCommand::PrintReport)->isEnabled());
        window.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
        QTest::keyClick(&window.mainWindow, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(window.dialogs.printShown, 0);
        QCOMPARE(window.dialogs.failures.size(), std::size_t(1));
        QCOMPARE(window.dialogs.failures.front().title, window.mainWindow.windowTitle());
        // In the program's words: CUPS's own would say "Bad file descriptor" or "Connection refused".
        QCOMPARE(window.dialogs.failures.front().text,
                 QStringLiteral("Печать невозможна: служба печати не запущена или не отвечает (CUPS).") + SaveInstead);
    }

    void pagesOnPrinter_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("size");
        QTest::addColumn<int>("addedLines");
        QTest::addColumn<QString>("pageSize");   // as pdfinfo gives it
        QTest::newRow("A4") << QPageSize::A4 << 0 << "595 x 842 pts (A4)";
        QTest::newRow("Letter") << QPageSize::Letter << 0 << "612 x 792 pts (letter)";
        QTest::newRow("A4, three pages") << QPageSize::A4 << 150 << "595 x 842 pts (A4)";
        QTest::newRow("Letter, three pages") << QPageSize::Letter << 150 << "612 x 792 pts (letter)";
    }
    void pagesOnPrinter()
    {
        QFETCH(QPageSize::PageSizeId, size);
        QFETCH(int, addedLines);
        QFETCH(QString, pageSize);
        WindowFixture window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        for (int i = 1; i <= addedLines; ++i)
            analysisTextOf(window.mainWindow)->appendPlainText(QStringLiteral("заключение, строка %1").arg(i));
        const PagedDocument document = reportDocument(window.mainWindow.shownReport());

        const QString name = QTest::currentDataTag();
        const QString report = writeBytes(dir_.filePath(name + QStringLiteral(" report.pdf")),
                                       documentPdf(document, documentPageLayout(QPageSize(size))));
        QPrinter printer(QPrinter::HighResolution);
        printToFile(printer, dir_.filePath(name + QStringLiteral(" printer.pdf")));
        printer.setPageLayout(documentPageLayout(QPageSize(size)));
        QVERIFY(paintOnto(printer, document));

        const QString printed = printer.outputFileName();
        QCOMPARE(pdfInfo(printed, QStringLiteral("Page size")), pageSize);
        const int pages = pdfInfo(report, QStringLiteral("Pages")).toInt();
        QVERIFY(addedLines == 0 ? pages == 2 : pages >= 3);
        QCOMPARE(pdfInfo(printed, QStringLiteral("Pages")).toInt(), pages);
        for (int page = 1; page <= pages; ++page)
            QCOMPARE(pdfText(printed, page, page), pdfText(report, page, page));
        if (size == QPageSize::A4)
            QCOMPARE(contentOf(report), reportPdf(window.mainWindow.shownReport()));
    }

    // The preview's own print: to a file, as the print dialog may choose, it is the program's PDF
    // of the printer's page layout, written through the safe save; a file that cannot be made is
    // told.
    void printedFromPreview_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("written");
        QTest::newRow("a file") << "preview.pdf" << true;
        QTest::newRow("into a missing folder") << "missing/preview.pdf" << false;
    }
    void printedFromPreview()
    {
        QFETCH(QString, target);
        QFETCH(bool, written);
        WindowFixture window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        const QString path = dir_.filePath(target);
        QPageLayout layout;
        QString proposed;
        QString jobName;
        window.dialogs.previewPrint = [&](QPrinter &printer) {
            proposed = printer.outputFileName();
            jobName = printer.docName();
            printToFile(printer, path);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            layout = printer.pageLayout();
            return true;
        };
        window.mainWindow.action(MainCommand::PrintPreview)->trigger();
        QCOMPARE(window.dialogs.previewShown, 1);
        // "Print to file" proposes what "Save" → "Report" proposes, and the job is named after it.
        QCOMPARE(proposed, window.mainWindow.folders().results + QStringLiteral("/P0412_2026-12-01 Krepelin.pdf"));
        QCOMPARE(jobName, QStringLiteral("P0412_2026-12-01 Krepelin"));
        if (written) {
            QVERIFY(window.dialogs.failures.empty());
            QCOMPARE(contentOf(path), documentPdf(reportDocument(window.mainWindow.shownReport()), layout));
        } else {
            QCOMPARE(window.dialogs.failures.size(), std::size_t(1));
            QVERIFY(window.dialogs.failures.front().text.contains(QStringLiteral("preview.pdf")));
            QVERIFY(!QFile::exists(path));
        }
    }

    // "Print" and "Preview" ask for the report's fields first: cancelled, nothing is shown; given,
    // the pages carry them, as "Report" saves them.
    void fieldsAskedFirst_data()
    {
        QTest::addColumn<MainCommand>("command");
        QTest::newRow("Print") << MainCommand::PrintReport;
        QTest::newRow("Preview") << MainCommand::PrintPreview;
    }
    void fieldsAskedFirst()
    {
        QFETCH(MainCommand, command);
        WindowFixture window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        window.dialogs.fieldsAnswers = {std::nullopt};
        window.mainWindow.action(command)->trigger();
        QCOMPARE(window.dialogs.fieldsShown.size(), std::size_t(1));
        QCOMPARE(window.dialogs.printShown + window.dialogs.previewShown, 0);
        // Not even the print system was asked: it would have told that there is none here.
        QVERIFY(window.dialogs.failures.empty());
        if (command == MainCommand::PrintReport)
            return;   // printed pages are compared on a print system of their own (tst_window_print_cups)

        const ReportFields fields{QStringLiteral("ПНД № 3"), QStringLiteral("Иванова А. П."), QStringLiteral("Норма.")};
        window.dialogs.fieldsAnswers = {ReportFieldsAnswer{fields, false}};
        const QString path = dir_.filePath(QStringLiteral("fields %1.pdf").arg(QTest::currentDataTag()));
        const auto printed = [&](QPrinter &printer) {
            printToFile(printer, path);
            return true;
        };
        window.dialogs.previewPrint = printed;
        window.mainWindow.action(command)->trigger();
        QCOMPARE(window.mainWindow.shownReport().fields, fields);
        const QString text = pdfText(path, 1, 1);
        QVERIFY2(text.contains(QStringLiteral("Организация: ПНД № 3")) && text.contains(QStringLiteral("Норма.")), qPrintable(text));
    }

    // The system's preview shows the report's pages, drawn by the same routine.
    void systemPreview()
    {
        BasicWindowFixture<PreviewDialogs> window;
        window.load(sampleDataPath(QStringLiteral("typical")));
        for (int i = 1; i <= 150; ++i)
            analysisTextOf(window.mainWindow)->appendPlainText(QStringLiteral("заключение, строка %1").arg(i));
        int shownPages = -1;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()); }));
            auto *preview = QApplication::activeModalWidget();
            auto *pages = preview->findChild<QPrintPreviewWidget *>();
            if (QTest::qWaitFor([pages] { return pages->pageCount() > 0; }))
                shownPages = pages->pageCount();
            preview->close();
        });
        window.mainWindow.action(MainCommand::PrintPreview)->trigger();
        QVERIFY(window.dialogs.failures.empty());
        QTemporaryDir files;
        const QString report = writeBytes(files.filePath(QStringLiteral("report.pdf")), reportPdf(window.mainWindow.shownReport()));
        QCOMPARE(shownPages, pdfInfo(report, QStringLiteral("Pages")).toInt());
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowPrint)
#include "tst_window_print.moc"
