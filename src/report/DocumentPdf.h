// A paged document as the bytes of a PDF file.
#pragma once

#include "PagedDocument.h"

#include <QByteArray>
#include <QFont>
#include <QPageLayout>

// A face of the documents' text. As the chart's fonts (ChartFonts.h), light hinting on every
// system, so that the text is placed the same on Windows too.
QFont documentFace(const QString &family, QFont::StyleHint hint, qreal points, bool bold = false);

// The page layout of the files the program writes: the given size upright, 15 mm margins.
QPageLayout documentPageLayout(const QPageSize &size = QPageSize(QPageSize::A4));

// The document on pages of `layout`, its title and subject in the file's information. The
// creation date is the moment of writing, or, where SOURCE_DATE_EPOCH holds a number of seconds,
// that moment in UTC, so that reproducible runs and tests get the same bytes from the same input;
// the identifier is a digest of the rest of the file. Needs a QGuiApplication; may be called from
// any thread.
QByteArray documentPdf(const PagedDocument &document, const QPageLayout &layout = documentPageLayout());
