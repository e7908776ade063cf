#include "SummaryForms.h"

#include "SummaryCsv.h"
#include "SummaryXlsx.h"

std::unique_ptr<SummaryWriter> summaryWriterFor(const ExportOptions &options)
{
    // Without --overwrite the summary's place was found free before the work; a file that another
    // program put there since is no less the user's.
    const ExistingFile existing = options.overwrite ? ExistingFile::Replace : ExistingFile::Keep;
    if (options.summaryFormat == SummaryFormat::Xlsx)
        return std::make_unique<XlsxSummary>(options.summaryPath, existing);
    return std::make_unique<CsvSummary>(options.summaryPath, options.separator, options.decimal, existing);
}
