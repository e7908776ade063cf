#include "SummaryXlsx.h"

#include "LocalFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifndef Q_OS_WIN
#include <QLibrary>
#endif
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <clocale>
#include <unistd.h>
#endif

namespace {

// The library's calls that the workbook makes. On Windows the library is linked into the program;
// elsewhere it is loaded when the first workbook is made rather than with the program: it and
// what it brings (OpenSSL's libcrypto above all) would otherwise be loaded at every start of the
// viewer, before its window's first paint, for the catalogue's summary alone.
struct XlsxCalls {
    decltype(&workbook_new_opt) newWorkbook = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&workbook_add_format) addFormat = nullptr;
    decltype(&format_set_bold) setBold = nullptr;
    decltype(&worksheet_freeze_panes) freezePanes = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_autofilter) autofilter = nullptr;
    decltype(&worksheet_set_column) setColumn = nullptr;
    decltype(&workbook_close) closeWorkbook = nullptr;
    decltype(&lxw_workbook_free) freeWorkbook = nullptr;

    bool loaded() const
    {
        return newWorkbook && addWorksheet && addFormat && setBold && freezePanes && writeString && writeNumber
            && autofilter && setColumn && closeWorkbook && freeWorkbook;
    }
};

const XlsxCalls &xlsx()
{
#ifdef Q_OS_WIN
    static const XlsxCalls calls{&workbook_new_opt, &workbook_add_worksheet, &workbook_add_format, &format_set_bold,
                                 &worksheet_freeze_panes, &worksheet_write_string, &worksheet_write_number,
                                 &worksheet_autofilter, &worksheet_set_column, &workbook_close, &lxw_workbook_free};
#else
    static const XlsxCalls calls = [] {
        // Stays loaded: a QLibrary unloads only when asked to. Made once, for whichever thread
        // makes the first workbook.
        QLibrary library(QStringLiteral("xlsxwriter"), 4);
        const auto call = [&library]<typename Call>(Call &into, const char *name) {
            into = reinterpret_cast<Call>(library.resolve(name));
        };
        XlsxCalls found;
        call(found.newWorkbook, "workbook_new_opt");
        call(found.addWorksheet, "workbook_add_worksheet");
        call(found.addFormat, "workbook_add_format");
        call(found.setBold, "format_set_bold");
        call(found.freezePanes, "worksheet_freeze_panes");
        call(found.writeString, "worksheet_write_string");
        call(found.writeNumber, "worksheet_write_number");
        call(found.autofilter, "worksheet_autofilter");
        call(found.setColumn, "worksheet_set_column");
        call(found.closeWorkbook, "workbook_close");
        call(found.freeWorkbook, "lxw_workbook_free");
        return found;
    }();
#endif
    return calls;
}

// A cell holds at most this many characters.
constexpr qsizetype CellTextLimit = 32767;
// Wider columns than this would hide the others; their cells still hold the whole text.
constexpr qsizetype WidestColumn = 80;
// The autofilter's button takes room in each heading.
constexpr qsizetype FilterButtonWidth = 3;

// The workbook's XML writes a control character as "_x001B_"; a text that holds such a
// sequence itself has its "_" escaped the same way, so that it reads back as it was.
QString escapedForWorkbook(const QString &text)
{
    static const QRegularExpression escapeLike(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString escaped = text.size() > CellTextLimit ? text.left(CellTextLimit - 1) + QChar(0x2026) : text;
    return escaped.replace(escapeLike, QStringLiteral("_x005F_\\1"));
}

// The library's file steps, after which errno says why.
bool isFileError(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

// The library writes numbers with printf, whose decimal mark is the C library's LC_NUMERIC, which
// the application object takes from the user's environment ("," in ru_RU): while one lives, its
// thread writes numbers in the "C" notation that the workbook's format needs, and nothing else of
// that thread's locale or of other threads' changes. Windows' C runtime keeps the "C" locale
// unless a program sets another, and neither ours nor Qt does.
class PlainNumbers {
public:
#ifdef Q_OS_WIN
    PlainNumbers() {} // the "C" numbers already
#else
    PlainNumbers()
        : previous_(uselocale(plainNumbers()))
    {
    }
    ~PlainNumbers() { uselocale(previous_); }
#endif
    PlainNumbers(const PlainNumbers &) = delete;
    PlainNumbers &operator=(const PlainNumbers &) = delete;

private:
#ifndef Q_OS_WIN
    // The process's locale with "C" numbers, made once and kept to the end.
    static locale_t plainNumbers()
    {
        static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
        return locale;
    }

    locale_t previous_;
#endif
};

// The library prints its failures on the error stream in English ("[ERROR] workbook_close():
// Error creating '…'"), with any name in them raw, escape sequences and all; the error code it
// returns says the same, and the run tells that in its own words. While one lives, what the
// library prints goes nowhere: only around calls made while no other thread of the run speaks.
class LibraryLinesDropped {
public:
    LibraryLinesDropped()
        : saved_(dup(ErrorStream))
    {
        std::fflush(stderr);
        const int nowhere = open(NullDevice, O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, ErrorStream);
            close(nowhere);
        }
    }
    ~LibraryLinesDropped()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, ErrorStream);
            close(saved_);
        }
    }
    LibraryLinesDropped(const LibraryLinesDropped &) = delete;
    LibraryLinesDropped &operator=(const LibraryLinesDropped &) = delete;

private:
    static constexpr int ErrorStream = 2;
#ifdef Q_OS_WIN
    static constexpr const char *NullDevice = "NUL";
#else
    static constexpr const char *NullDevice = "/dev/null";
#endif
    int saved_;
};

// The name the library opens the workbook by. On Linux the open temporary file has none, so that
// the system removes it whatever ends the process, and /proc names it; elsewhere it is given a
// hidden name in the folder (which the next run there removes, should the process be killed).
QString workbookName(QTemporaryFile &file)
{
#ifdef Q_OS_LINUX
    const QString unnamed = QStringLiteral("/proc/self/fd/%1").arg(file.handle());
    if (QFileInfo::exists(unnamed))
        return unnamed;
#endif
    return file.fileName();
}

// The library writes the rows to its temporary file with stdio and does not look at what the
// writes return: a disk that fills up would leave a workbook with rows missing and no error.
// Only a failed write sets these.
bool isWriteFailure(int systemError)
{
#ifdef EDQUOT
    if (systemError == EDQUOT)
        return true;
#endif
    return systemError == ENOSPC || systemError == EFBIG || systemError == EIO;
}

} // namespace

void XlsxSummary::WorkbookFree::operator()(lxw_workbook *workbook) const
{
    xlsx().freeWorkbook(workbook);
}

XlsxSummary::XlsxSummary(const QString &path, ExistingFile existing)
    : path_(path)
    , existing_(existing)
    , built_(QDir(QFileInfo(path).absolutePath()).filePath(WorkbookTemporaryPrefix.toString() + QStringLiteral("XXXXXX.xlsx")))
    , tmpdir_(localFileName(QFileInfo(path).absolutePath()))
{
    errno = 0;
    if (!built_.open()) {
        error_ = LXW_ERROR_CREATING_XLSX_FILE;
        systemError_ = errno;
        return;
    }
    if (!xlsx().loaded()) {
        libraryMissing_ = true;
        error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;   // stops every later step, as a workbook not begun does
        return;
    }
    const PlainNumbers plainNumbers;
    const LibraryLinesDropped dropped;
    // Constant memory: each row goes to the library's temporary file once the next one starts,
    // so that a large study is never held whole; rows come in order, as this mode needs.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir_.data();
    workbook_.reset(xlsx().newWorkbook(libraryPathBytes(workbookName(built_)).constData(), &options));
    if (!workbook_) {
        error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
        return;
    }
    sheet_ = xlsx().addWorksheet(workbook_.get(), "Сводка");
    header_ = xlsx().addFormat(workbook_.get());
    if (!sheet_ || !header_) {
        error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
        return;
    }
    xlsx().setBold(header_);
    xlsx().freezePanes(sheet_, 1, 0);
    const QStringList names = summaryColumnNames();
    widths_.assign(std::size_t(names.size()), 0);
    for (int column = 0; column < names.size(); ++column) {
        writeText(column, names[column], header_);
        widths_[std::size_t(column)] += FilterButtonWidth;
    }
    ++row_;
}

void XlsxSummary::keep(lxw_error error)
{
    if (error_ == LXW_NO_ERROR)
        error_ = error;
}

void XlsxSummary::writeText(int column, const QString &text, lxw_format *format)
{
    widths_[std::size_t(column)] = std::max(widths_[std::size_t(column)], text.size());
    if (!text.isEmpty())
        keep(xlsx().writeString(sheet_, row_, lxw_col_t(column), escapedForWorkbook(text).toUtf8().constData(), format));
}

void XlsxSummary::add(const SummaryRow &row)
{
    if (error_ != LXW_NO_ERROR)
        return;
    const PlainNumbers plainNumbers;
    errno = 0;
    // The first row holds the headings.
    if (row_ >= LXW_ROW_MAX) {
        error_ = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
        return;
    }
    const std::vector<SummaryCell> cells = summaryCells(row);
    for (int column = 0; column < int(cells.size()); ++column) {
        const SummaryCell &cell = cells[std::size_t(column)];
        switch (cell.kind) {
        case SummaryCell::Kind::Empty:
            break;
        case SummaryCell::Kind::Text:
            writeText(column, cell.text, nullptr);
            break;
        case SummaryCell::Kind::Number:
            widths_[std::size_t(column)] = std::max(widths_[std::size_t(column)], cell.text.size());
            keep(xlsx().writeNumber(sheet_, row_, lxw_col_t(column), cell.number, nullptr));
            break;
        }
    }
    ++row_;
    if (error_ == LXW_NO_ERROR && isWriteFailure(errno)) {
        error_ = LXW_ERROR_CREATING_TMPFILE;
        systemError_ = errno;
    }
}

std::optional<SaveError> XlsxSummary::commit()
{
    const PlainNumbers plainNumbers;
    const LibraryLinesDropped dropped;
    if (error_ == LXW_NO_ERROR) {
        // The filter's range and the widths are known only now; the library writes both at the end.
        keep(xlsx().autofilter(sheet_, 0, 0, row_ - 1, lxw_col_t(widths_.size() - 1)));
        for (std::size_t column = 0; column < widths_.size(); ++column)
            keep(xlsx().setColumn(sheet_, lxw_col_t(column), lxw_col_t(column),
                                  double(std::min(widths_[column], WidestColumn) + 1), nullptr));
    }
    if (workbook_) {
        errno = 0;
        const lxw_error closed = xlsx().closeWorkbook(workbook_.release());
        if (error_ == LXW_NO_ERROR && closed != LXW_NO_ERROR) {
            error_ = closed;
            systemError_ = isFileError(closed) ? errno : 0;
        } else if (error_ == LXW_NO_ERROR && isWriteFailure(errno)) {
            error_ = LXW_ERROR_ZIP_FILE_OPERATION;
            systemError_ = errno;
        }
    }
    if (error_ == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        return SaveError{path_,
                         QStringLiteral("на листе книги xlsx помещается не больше %1 строк результатов")
                             .arg(QLocale().toString(LXW_ROW_MAX - 1)),
                         0};
    if (libraryMissing_)
        return SaveError{path_, QStringLiteral("в системе нет библиотеки libxlsxwriter, которой составляется книга"), 0};
    if (error_ != LXW_NO_ERROR && systemError_ != 0)
        return SaveError{path_, QString(), systemError_};
    if (error_ != LXW_NO_ERROR)
        return SaveError{path_, QStringLiteral("библиотека libxlsxwriter не смогла составить книгу (ошибка %1)").arg(int(error_)), 0};
    // The library wrote the file through a descriptor of its own; this one reads it from the start.
    errno = 0;
    if (!built_.seek(0))
        return SaveError{path_, built_.errorString(), errno};
    const QByteArray bytes = built_.readAll();
    if (bytes.size() != built_.size())
        return SaveError{path_, built_.errorString(), EIO};
    return saveFileSafely(path_, bytes, existing_);
}
