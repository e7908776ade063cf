// The report of one result as a PDF document: on A4 pages, the chart as a vector drawing by the
// chart's own painter, the analysis text below it in a monospace face, embedded so that it can be
// searched and copied, and on every page a foot with the source file's name and the page number.
#pragma once

#include "ChartContent.h"

#include <QByteArray>
#include <QString>

// The whole document. The first page holds the chart and as much of the text as fits, further
// pages the rest. A line wider than a page is set smaller, down to a least size, and only past
// that broken into page-wide pieces. The same input always gives the same bytes: the document's
// date and identifier are fixed, not taken from the clock. Needs a QGuiApplication; may be called
// from any thread.
QByteArray reportPdf(const ChartContent &chart, const QString &analysis, const QString &sourceName);
