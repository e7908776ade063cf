/*
 * Passes the rows, in the order given, to the summary writer chosen by the path's ending: open,
 * one add per row, then commit, whose result is returned.
 */
#include "CatalogueSummary.h"

#include "ExportOptions.h"
#include "SummaryForms.h"

std::optional<SaveError> writeCatalogueSummary(const QString &path, const std::vector<const CatalogueRow *> &rows,
                                               QChar decimal)
{
    ExportOptions options;
    options.summaryPath = path;
    // Case is ignored, so "A.XLSX" is a workbook too.
    options.summaryFormat = path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? SummaryFormat::Xlsx : SummaryFormat::Csv;
    options.decimal = decimal;
    options.overwrite = true;
    const std::unique_ptr<SummaryWriter> table = summaryWriterFor(options);
    if (std::optional<SaveError> failure = table->open())
        return failure;
    for (const CatalogueRow *row : rows)
        table->add(summaryRowOf(*row));
    return table->commit();
}
