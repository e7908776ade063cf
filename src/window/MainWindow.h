// The main window module KLan: the main window TForm1 and the result it shows. The window moves through three states,
// each a setting of three switches: Initial ("Data", "Save" disabled, work panel hidden), Ready
// ("Data" enabled) and Loaded (all enabled and shown). Once on, a switch never goes off again.
#pragma once

#include "CompareWindow.h"
#include "DecodeBuffer.h"
#include "DialogSettings.h"
#include "ReportPdf.h"
#include "ResultChart.h"
#include "ResultFolders.h"
#include "ResultRecord.h"
#include "UserDialogs.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;

// The window-menu entry that shows the About window.
inline constexpr int AboutCommandId = 1025;

// The window commands of the window menu, by the numbers the window system gives them.
enum SystemCommand {
    ScMinimize = 61472,
    ScMaximize = 61488,
    ScClose = 61536,
    ScRestore = 61728,
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The dialogs are asked through `dialogs`, which must outlive the window; results are opened
    // from and exports proposed in `folders`.
    TForm1(UserDialogs &dialogs, ViewerFolders folders, QWidget *parent = nullptr);
    ~TForm1() override;

    QMenuBar *MainMenu1;
    QAction *mmOpen;
    QAction *mmSave;
    QFrame *Bevel1;
    OpenDialogSettings OpenDialog1;
    QAction *mmSaveChart5sec;
    SaveDialogSettings SaveDialog;
    QAction *mmSaveAnalysis;
    QAction *mmSaveReport;
    QAction *mmPrint;
    QAction *mmPrintReport;
    QAction *mmPrintPreview;
    QAction *mmCompare;
    QWidget *paWork;
    ResultChart *Chart5sec;
    QPlainTextEdit *meAnalysis;

    // The window menu: the first entry of the menu bar, shown as the program's picture; F10 and
    // Alt+Space open it, Alt alone puts the keyboard on it.
    QMenu *windowMenu() const { return windowMenu_; }

    // The About window's OK: makes "Data" available, then shows the file asked for at start, if any.
    void aboutConfirmed();
    // A result file from outside (the command line, a file manager's "Open with"), shown as "Data"
    // would show it once the About window's OK makes "Data" available.
    void openWhenConfirmed(const QString &path);
    // Shows a chosen result file: a file that cannot be shown is told to the user and leaves every
    // part of the previous result as it was.
    void openResultFile(const QString &path);

    // Asks for the About window (aboutAsked) for AboutCommandId, then carries out the window
    // commands (restore, minimise, maximise, close); any other number does nothing more.
    void WMSysCommand(int command);
    // "Data": asks for a result file and shows it. A file that cannot be shown is told to the
    // user and leaves every part of the previous result as it was. Edited analysis text is not
    // dropped without the user's word (analysisMayBeDropped).
    void mmOpenClick();
    // "Chart": asks for a file and writes the chart as a GIF picture of what the screen shows over
    // its area. The dialog settings are made first and stay, even when the user cancels.
    void btSaveClick();
    // "Analysis": asks for a file and writes the analysis text as it stands, the user's edits
    // included, in Windows-1251 with CR LF line ends.
    void mmSaveAnalysisClick();
    // "Report": asks for a file and writes the chart and the analysis text as it stands, the
    // user's edits included, as a PDF document named after the file shown.
    void mmSaveReportClick();
    // "Print" (Ctrl+P): the report of "Report" on paper, through the system's print dialog; the
    // printer and its page setup chosen there stay for the rest of the run.
    void mmPrintClick();
    // "Print" → "Preview": the pages as they would print, printable from there.
    void mmPrintPreviewClick();
    // The report of the result shown, with the analysis as it stands: what "Report" saves and
    // "Print" prints.
    ResultReport shownReport() const;
    // "Compare": asks for two to seven result files and shows them in a comparison window of
    // their own, in place of the one shown before; the result shown here stays as it is.
    void mmCompareClick();
    // The folder of the program file, ending with "/".
    const QString &AppDir() const { return folders_.appDir; }
    // Where results are opened from and exports proposed.
    const ResultFolders &folders() const { return folders_.results; }
    // Lines 1 and 2 of the result shown; empty before the first.
    const QString &SubjectLine() const { return shown_.SubjectLine; }
    const QString &ExportStem() const { return shown_.ExportStem; }

    // The comparison window shown; null while there is none.
    CompareWindow *compareWindow() const { return compareWindow_; }
    void Chart5secClickSeries(SeriesIndex series, int valueIndex, Qt::MouseButton button,
                              Qt::KeyboardModifiers shift, int x, int y);
    void ChartTimeMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    // A key selected the interval of bar `index`: its label shows as when the pointer is on it.
    void Chart5secSelectInterval(int index);

signals:
    // The window menu's "About": the run's About window is to show.
    void aboutAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A file dropped on the window is shown as "Data" would show it, once "Data" is available.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
#ifdef Q_OS_WIN
    // WM_SYSCOMMAND of the system menu's "О программе" goes to WMSysCommand.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    void FormCreate();
    void createWindowMenu();
    // Reads and shows the file; on failure gives what to tell the user and has changed nothing.
    std::optional<QString> showResultFile(const QString &path);
    void applyResult(ResultRecord record);
    // What the first result's showing would otherwise do itself: the work panel polished, laid
    // out and drawn once (the chart's and the text's fonts and glyphs, the scroll bar), and the
    // code page's table built.
    void prepareForFirstResult();
    // The proposed full path of an export: the stem of the result shown, made safe and short
    // enough for a file name, in "Results". Where "Results" is missing, the user is told where the
    // name would have gone and may have the folder created; otherwise the name goes into the
    // nearest folder above it that exists.
    QString proposedExportName(const QString &suffix);
    QPrinter &reportPrinter();
    // "Print" and its entries are available with "Save".
    void setPrintEnabled(bool enabled);

    // The pixels of the chart's area as the screen shows them, once the screen has drawn again what
    // the windows that closed over `closed` covered; or the chart drawn on its own where no program
    // may read the screen or the copy came back blank; a null image when the screen could not be
    // copied.
    QImage chartPicture(const QRegion &closed) const;
    // Writes the file whole or not at all; a failure is told to the user. Whether it was written.
    bool writeExport(const QString &path, const QByteArray &bytes);
    // "Analysis" as the user chose it: whether the text was written.
    bool saveAnalysis();
    // Whether the analysis text may be replaced or closed: it is as it was loaded or last saved
    // by "Analysis", or the user, asked, had it saved or chose not to save it.
    bool analysisMayBeDropped();
    // Restored, the client area keeps its size; maximised, it takes what the window gets.
    void holdRestoredSize(bool hold);
    // A restored window larger than its held size takes that size back.
    void correctRestoredSize();
    // The one local file a drag carries, where "Data" is available; empty otherwise.
    QString droppableFile(const QDropEvent &event) const;

    UserDialogs &dialogs_;
    QWidget *client_;
    QScrollArea *workScroll_;
    QMenu *windowMenu_ = nullptr;
    QSize restoredClientSize_;
    // The window's size while restored, which it keeps; invalid while maximised.
    QSize heldSize_;
    QTimer sizeCorrection_;
    int sizeCorrections_ = 0;   // since the window was last restored or its frame held
    // What numbers in result files are read with: the user's decimal separator, as last announced.
    char decimalSeparator_ = '.';
    const ViewerFolders folders_;
    // The result shown, and the lines of the file last read.
    struct ShownResultFile {
        // The text of the result file last read, from the window's creation to its closing.
        std::unique_ptr<::DecodeBuffer> DecodeBuffer = std::make_unique<::DecodeBuffer>();
        QString SubjectLine;
        QString ExportStem;
        // The name of the result file shown, for the report's foot, as terminalText shows it.
        QString fileName;
    } shown_;
    // A hash of the analysis text as it was loaded or last saved by "Analysis": a copy of a
    // large result's text would double what the window holds.
    std::size_t savedAnalysis_ = 0;
    std::unique_ptr<QPrinter> printer_;
    QPointer<CompareWindow> compareWindow_;
    // The file from outside to show at the About window's OK; empty for none.
    QString fileAfterConfirmation_;
};
