// Printing a paged document (the report of a result, or any other) through the system's print
// dialog, its printers and a preview of the pages. Whatever window prints takes these, with one
// printer kept for the run so that the dialogs remember the user's choices.
#pragma once

#include "PagedDocument.h"
#include "SaveMessages.h"
#include "UserDialogs.h"

#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// A printer for a run's print dialogs and previews: the system's default printer, at the
// resolution of the program's PDF files and with their margins. It keeps the printer, page size,
// margins and the rest that the user chooses until it is destroyed; nothing of it is saved.
std::unique_ptr<QPrinter> newDocumentPrinter();

// "Print": where the system offers no printer, says so; otherwise asks for the printer and its
// settings in the print dialog and prints the document. Cancelling the dialog changes nothing;
// a failure is told to the user. `sources`, the files the document was made of, are never
// printed to as files. `proposedFile` is the PDF file "Save" would propose for the document: the
// dialog's "Print to file" proposes it, and the print job is named after it (printJobName).
void printDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document,
                   const KeptFiles &sources, const QString &proposedFile);
// "Preview": the pages as `printer` would print them; printed from there as by printDocument.
void previewDocument(QWidget *parent, UserDialogs &dialogs, QPrinter &printer, const PagedDocument &document,
                     const KeptFiles &sources, const QString &proposedFile);

// The print job's name for a document saved as `file`: the file's name without ".pdf", in Latin
// letters (latinTransliteration), which spoolers keep readable where they make file names of it
// (cups-pdf turns every other byte into "_").
QString printJobName(const QString &file);

// Prints the document as `printer` is set: to a file (the dialog's "print to file") through the
// safe save, never into one of `sources`, otherwise to the print system, under the printer's
// document name. What to tell the user when it failed, or nothing.
std::optional<QString> printTo(QPrinter &printer, const PagedDocument &document, const KeptFiles &sources);
// Draws the document onto the printer's own device; false when the printer could not begin.
bool paintOnto(QPrinter &printer, const PagedDocument &document);
