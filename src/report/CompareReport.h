// The comparison as a document and as a picture: the heading naming the subject lines, the
// comparison chart as a vector drawing by its own painter, the table below it and the files it
// was made of. The page is painted by one routine onto any paged device (a PDF writer, a
// printer), so that whatever prints or saves it shows the same page.
#pragma once

#include "ChartContent.h"
#include "CompareContent.h"
#include "Comparison.h"
#include "PagedDocument.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// The comparison chart's size in the comparison window, in saved pictures and, scaled, on the page.
inline constexpr QSize CompareChartSize = ChartSize;

struct CompareReport {
    QStringList heading;
    CompareContent chart;
    QStringList tableHeader;
    std::vector<QStringList> tableRows;
    QStringList sources;   // the files' names, in the results' order
};

// The report of `results`, their mean, standard deviation and slope written with `decimal`.
CompareReport compareReportOf(const std::vector<ComparedResult> &results, QChar decimal);

// Paints the page onto `device` through `painter`, which must be active on it, within the
// device's paintable area from the painter's origin. The report is one page.
void paintCompareReport(QPainter &painter, const QPagedPaintDevice &device, const CompareReport &report);

// The heading, lines at `top` across `width`: the first in bold. Gives the height it took.
qreal paintCompareHeading(QPainter &painter, const QStringList &lines, qreal top, qreal width);

// The report as a document for any paged device, titled with its heading, its subject the files
// it was made of.
PagedDocument compareDocument(const CompareReport &report);
// The document as a PDF file on A4 pages (documentPdf).
QByteArray comparePdf(const CompareReport &report);

// The chart drawn on its own at CompareChartSize, nothing selected, in the application's palette,
// as the GIF picture saves it.
QImage compareChartPicture(const CompareContent &content);
