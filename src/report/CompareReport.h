// The comparison as a document and as a picture. The document stands in the reports' page frame
// (ReportPages: the head naming the subject lines and the day it was made, the foot with the page
// number), with the psychologist's fields, the comparison chart on white, a sentence saying what
// the changes are counted from, the table and the files it was made of. It is painted by one
// routine onto any paged device (a PDF writer, a printer), so that whatever prints or saves it
// shows the same pages.
#pragma once

#include "ChartContent.h"
#include "CompareContent.h"
#include "Comparison.h"
#include "PagedDocument.h"
#include "ReportFields.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <vector>

// The comparison chart's size in the comparison window, in saved pictures and, scaled, on the page.
inline constexpr QSize CompareChartSize = ChartSize;

// The decimal mark of the comparison's numbers on screen and on its pages, whatever the locale:
// the comma the results' own Russian analysis writes its numbers with.
inline constexpr QChar CompareDecimalMark = u',';

struct CompareReport {
    QStringList heading;
    QString changesFrom;   // what the changes in the table are counted from; empty for one result
    CompareContent chart;
    QStringList tableHeader;
    std::vector<QStringList> tableRows;
    QStringList sources;   // the files' names, in the results' order
    ReportFields fields;   // for the document alone
};

// The report of `results`, their mean, standard deviation and slope written with `decimal`.
CompareReport compareReportOf(const std::vector<ComparedResult> &results, QChar decimal);

// The report as a document for any paged device, titled with its heading, its subject the files
// it was made of.
PagedDocument compareDocument(const CompareReport &report);
// The document as a PDF file on A4 pages (documentPdf).
QByteArray comparePdf(const CompareReport &report);

// The chart drawn on its own at CompareChartSize, nothing selected, in the application's palette,
// as the GIF picture saves it.
QImage compareChartPicture(const CompareContent &content);
