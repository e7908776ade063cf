#include "Printing.h"

#include "DocumentPdf.h"
#include "LatinTransliteration.h"
#include "PrintSystem.h"
#include "ProgramIdentity.h"
#include "SafeSave.h"
#include "SaveMessages.h"

#include <QFileInfo>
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

// Before a print dialog or preview: the job named after `file`, and "Print to file" proposing it.
// Qt's dialog takes the printer's file name for its field; a name that ends in ".pdf" also makes
// the printer print to a file, so the printer chosen last is chosen again. The Windows dialog is
// the system's, which asks for a file itself: there a file name would print to it unasked.
void prepareFor(QPrinter &printer, const QString &file)
{
    printer.setDocName(printJobName(file));
#ifndef Q_OS_WIN
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString chosen = printer.printerName();
    printer.setOutputFileName(file);
    if (!toFile)
        printer.setPrinterName(chosen);
#endif
}

} // namespace

QString printJobName(const QString &file)
{
    QString name = QFileInfo(file).fileName();
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    return latinTransliteration(name);
}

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
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (std::optional<QString> problem = keptFileProblem(printer.outputFileName(), sources))
            return problem;
        // The file is written as every file of the program: whole or not at all.
        if (const std::optional<SaveError> failure
            = saveFileSafely(printer.outputFileName(), documentPdf(document, printer.pageLayout())))
            return saveFailureText(*failure);
        return std::nullopt;
    }
#ifndef Q_OS_WIN
    // The file name proposed for "Print to file" stays with the printer, whose print engine would
    // write the pages there instead of handing them to the print system.
    printer.setOutputFileName(QString());
#endif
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
                   const KeptFiles &sources, const QString &proposedFile)
{
    if (const std::optional<QString> unavailable = printSystemUnavailable()) {
        dialogs.showFailure(parent, titleFor(parent), *unavailable);
        return;
    }
    prepareFor(printer, proposedFile);
    if (!dialogs.choosePrinter(parent, printer))
        return;
    if (const std::optional<QString> failure = printTo(printer, document, sources))
        dialogs.showFailure(parent, titleFor(parent), *failure);
}

void previewDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document,
                     const KeptFiles &sources, const QString &proposedFile)
{
    prepareFor(printer, proposedFile);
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
