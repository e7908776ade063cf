// The report of one result, a document for the client's record: on every page the head with the
// subject line, the export stem and the day the report was made, and the foot naming the test with
// the page number (ReportPages); on the first page the organisation, the psychologist, the
// conclusion and a line for the signature and the date, then the chart on white with its key and
// a table of the eight intervals (solved, errors and the error details of each); then the
// analysis text in a monospace face as the file has it, embedded so that it can be searched and
// copied, each line wrapped to the page's width.
#pragma once

#include "ChartContent.h"
#include "PagedDocument.h"
#include "ReportFields.h"

#include <QByteArray>
#include <QString>

struct ResultReport {
    ChartContent chart;   // as shown; its foot line is the subject line
    QString analysis;
    QString exportStem;
    ReportFields fields;

    QString subjectLine() const { return chart.footLines.value(0); }
};

// The report as a document for any paged device, titled with the subject line, its subject the
// export stem. The chart is drawn with its default bottom-axis title, so that the pages do not
// depend on where the pointer last was: the interval table holds every interval's details.
PagedDocument reportDocument(const ResultReport &report);
// The document as a PDF file on A4 pages (documentPdf).
QByteArray reportPdf(const ResultReport &report);
