// The summary table as an Office Open XML workbook, written by libxlsxwriter: numbers as numbers,
// every text a string cell (so that no formula can arise, and no decimal mark matters), the
// header row frozen with an autofilter, each column as wide as its contents.
#pragma once

#include "SummaryWriter.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <memory>
#include <vector>

// How the workbook's temporary file is named where it must have a name: hidden, in the target's
// folder.
inline constexpr QStringView WorkbookTemporaryPrefix = u".tallyscope-summary-";

class XlsxSummary : public SummaryWriter {
public:
    XlsxSummary(const QString &path, ExistingFile existing);
    XlsxSummary(const XlsxSummary &) = delete;
    XlsxSummary &operator=(const XlsxSummary &) = delete;

    void add(const SummaryRow &row) override;
    std::optional<SaveError> commit() override;

private:
    struct WorkbookFree {
        void operator()(lxw_workbook *workbook) const;
    };

    void writeText(int column, const QString &text, lxw_format *format);
    void keep(lxw_error error);

    QString path_;
    ExistingFile existing_;
    // The library writes the workbook to a file it opens by name; it is built in this temporary
    // file in the target's folder (without a name where the system allows) and goes to the
    // target through the safe save once it is complete.
    QTemporaryFile built_;
    QByteArray tmpdir_;
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook_;
    lxw_worksheet *sheet_ = nullptr;
    lxw_format *header_ = nullptr;
    lxw_row_t row_ = 0;                  // the next row to write
    std::vector<qsizetype> widths_;      // the longest text of each column, in characters
    lxw_error error_ = LXW_NO_ERROR;     // the first call that failed
    int systemError_ = 0;                // its errno, where it was the system's
    bool libraryMissing_ = false;        // no workbook begun: the library is not on the system
};
