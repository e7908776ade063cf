// A document that draws itself page by page onto any paged device: a PDF writer for a file, a
// printer for paper or its preview. Whatever makes pages (the report of one result, a comparison
// of several) gives one of these, and saving, printing and the preview take it as it is.
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

struct PagedDocument {
    QString title;     // the document's title
    QString subject;   // the document's subject
    // Draws every page with `painter`, already begun on `device`, within the device's page
    // layout (its page size, orientation and margins), starting each page after the first with
    // device.newPage().
    std::function<void(QPainter &painter, QPagedPaintDevice &device)> paintPages;
};
