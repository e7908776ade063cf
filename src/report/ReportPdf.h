// The report of one result: on every page a heading with the subject line and the test date (the
// export stem) and a foot with the source file's name and the page number; on the first page the
// chart as a vector drawing by the chart's own painter and a table of the eight intervals (solved,
// errors and the error details of each); then the analysis text in a monospace face, embedded so
// that it can be searched and copied, each line wrapped to the page's width.
#pragma once

#include "ChartContent.h"
#include "PagedDocument.h"

#include <QByteArray>
#include <QString>

struct ResultReport {
    ChartContent chart;   // as shown; its foot line is the subject line
    QString analysis;
    QString sourceName;
    QString exportStem;

    QString subjectLine() const { return chart.footLines.value(0); }
};

// The report as a document for any paged device, titled with the subject line, its subject the
// export stem. The chart is drawn with its default bottom-axis title, so that the pages do not
// depend on where the pointer last was: the interval table holds every interval's details.
PagedDocument reportDocument(const ResultReport &report);
// The document as a PDF file on A4 pages (documentPdf).
QByteArray reportPdf(const ResultReport &report);
