#include "Printing.h"

#include "DocumentPdf.h"
#include "Messages.h"
#include "SafeSave.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString PrintTitle = QStringLiteral("Печать");

QString noPrinterText()
{
    return QStringLiteral("Печать невозможна: в системе не найден ни один принтер. Либо принтер не "
                          "установлен, либо служба печати (CUPS) не запущена или недоступна.\n\n"
                          "Отчет можно сохранить в PDF-файл: \"Save\" → \"Report\".");
}

QString printerNotReadyText(const QString &printer)
{
    return QStringLiteral("Не удалось начать печать на принтере \"%1\": принтер не готов или служба печати "
                          "не отвечает. Ничего не напечатано.").arg(printer);
}

QString jobFailedText(const QString &printer)
{
    return QStringLiteral("Задание печати не передано на принтер \"%1\": служба печати сообщила об ошибке "
                          "или перестала отвечать. Проверьте очередь печати.").arg(printer);
}

QString jobAbortedText(const QString &printer)
{
    return QStringLiteral("Задание печати на принтере \"%1\" отменено; страницы могли быть напечатаны не все.")
        .arg(printer);
}

// Whether the print system still knows the printer: a print system that stopped answering
// knows none.
bool printerKnown(const QString &name)
{
    return QPrinterInfo::availablePrinterNames().contains(name);
}

} // namespace

std::unique_ptr<QPrinter> newDocumentPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageMargins(documentPageLayout().margins(), QPageLayout::Millimeter);
    printer->setCreator(QStringLiteral("ORSA.Tallyscope"));
    return printer;
}

bool paintOnto(QPrinter &printer, const PagedDocument &document)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    document.paintPages(painter, printer);
    return painter.end();
}

std::optional<QString> printTo(QPrinter &printer, const PagedDocument &document)
{
    printer.setDocName(document.title);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // The file is written as every file of the program: whole or not at all.
        if (const std::optional<SaveError> failure
            = saveFileSafely(printer.outputFileName(), documentPdf(document, printer.pageLayout())))
            return saveFailureText(*failure);
        return std::nullopt;
    }
    const QString name = printer.printerName();
    if (!paintOnto(printer, document))
        return printerNotReadyText(name);
    if (printer.printerState() == QPrinter::Aborted)
        return jobAbortedText(name);
    // Qt hands the job over without telling whether the print system took it; a print system
    // that no longer knows the printer did not.
    if (printer.printerState() == QPrinter::Error || !printerKnown(name))
        return jobFailedText(name);
    return std::nullopt;
}

void printDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        dialogs.showFailure(parent, PrintTitle, noPrinterText());
        return;
    }
    if (!dialogs.choosePrinter(parent, printer))
        return;
    if (const std::optional<QString> failure = printTo(printer, document))
        dialogs.showFailure(parent, PrintTitle, *failure);
}

void previewDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document)
{
    dialogs.showPrintPreview(parent, printer, [&](QPrinter &target) {
        // The preview draws its pages through a picture engine of its own; anything else is the
        // preview's "print", which goes the way of every print.
        if (target.paintEngine() && target.paintEngine()->type() == QPaintEngine::Picture) {
            paintOnto(target, document);
            return;
        }
        if (const std::optional<QString> failure = printTo(target, document))
            dialogs.showFailure(parent, PrintTitle, *failure);
    });
}
