#include "Printing.h"

#include "DocumentPdf.h"
#include "PrintSystem.h"
#include "ProgramIdentity.h"
#include "SafeSave.h"
#include "SaveMessages.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace {

// Messages go out under the caption of the window that prints.
QString titleFor(QWidget *parent)
{
    return parent ? parent->window()->windowTitle() : QString();
}

QString printerNotReadyText(const QString &printer)
{
    return QStringLiteral("Не удалось начать печать на принтере \"%1\": принтер не готов или служба печати "
                          "не отвечает. Ничего не напечатано.").arg(printer);
}

QString jobAbortedText(const QString &printer)
{
    return QStringLiteral("Задание печати на принтере \"%1\" отменено; страницы могли быть напечатаны не все.")
        .arg(printer);
}

} // namespace

std::unique_ptr<QPrinter> newDocumentPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageMargins(documentPageLayout().margins(), QPageLayout::Millimeter);
    printer->setCreator(QString::fromLatin1(ProgramName));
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

std::optional<QString> printTo(QPrinter &printer, const PagedDocument &document, const KeptFiles &sources)
{
    printer.setDocName(document.title);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (std::optional<QString> problem = keptFileProblem(printer.outputFileName(), sources))
            return problem;
        // The file is written as every file of the program: whole or not at all.
        if (const std::optional<SaveError> failure
            = saveFileSafely(printer.outputFileName(), documentPdf(document, printer.pageLayout())))
            return saveFailureText(*failure);
        return std::nullopt;
    }
    const QString name = printer.printerName();
    if (!paintOnto(printer, document))
        return printerNotReadyText(name);
    // Qt hands the job over as the painter ends, and says nothing of the answer.
    if (const std::optional<QString> refused = lastJobRefused(name))
        return refused;
    if (printer.printerState() == QPrinter::Aborted || printer.printerState() == QPrinter::Error)
        return jobAbortedText(name);
    return std::nullopt;
}

void printDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document,
                   const KeptFiles &sources)
{
    if (const std::optional<QString> unavailable = printSystemUnavailable()) {
        dialogs.showFailure(parent, titleFor(parent), *unavailable);
        return;
    }
    if (!dialogs.choosePrinter(parent, printer))
        return;
    if (const std::optional<QString> failure = printTo(printer, document, sources))
        dialogs.showFailure(parent, titleFor(parent), *failure);
}

void previewDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document,
                     const KeptFiles &sources)
{
    dialogs.showPrintPreview(parent, printer, [&](QPrinter &target) {
        // The preview draws its pages through a picture engine of its own; anything else is the
        // preview's "print", which goes the way of every print.
        if (target.paintEngine() && target.paintEngine()->type() == QPaintEngine::Picture) {
            paintOnto(target, document);
            return;
        }
        if (const std::optional<QString> failure = printTo(target, document, sources))
            dialogs.showFailure(parent, titleFor(parent), *failure);
    });
}
