#include "SummaryForms.h"

#include "SummaryCsv.h"
#include "SummaryXlsx.h"

std::unique_ptr<SummaryWriter> summaryWriterFor(const ExportOptions &options)
{
    if (options.summaryFormat == SummaryFormat::Xlsx)
        return std::make_unique<XlsxSummary>(options.summaryPath);
    return std::make_unique<CsvSummary>(options.summaryPath, options.separator, options.decimal);
}
