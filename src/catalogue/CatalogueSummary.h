// The rows a catalogue shows, saved as the companion's summary table, by its own writers: a
// workbook where the name ends in ".xlsx", otherwise the CSV with ";" between columns.
#pragma once

#include "CatalogueRow.h"
#include "SafeSave.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

// Writes `rows` in their order to `path`, replacing a file there (the user was asked), whole or
// not at all; the CSV's numbers with `decimal`. What went wrong; nothing when it was written.
std::optional<SaveError> writeCatalogueSummary(const QString &path, const std::vector<const CatalogueRow *> &rows,
                                               QChar decimal);
