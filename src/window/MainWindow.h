// The main window: the result it shows, its chart and analysis text, and the commands on them.
// The window moves through three states (ViewerState), each applied in one place: Initial ("Data"
// and "Save" unavailable, the work panel hidden), Ready ("Data" available) and Loaded (every
// command available, the work panel shown). The state only ever moves on, never back.
#pragma once

#include "CatalogueWindow.h"
#include "CompareWindow.h"
#include "DecodeBuffer.h"
#include "LargeTextPages.h"
#include "DialogSettings.h"
#include "ExportCommands.h"
#include "ReportFieldsKeeper.h"
#include "ReportPdf.h"
#include "ResultChart.h"
#include "ResultFolders.h"
#include "ResultRecord.h"
#include "SaveMessages.h"
#include "UserDialogs.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;
class RestoredSizeKeeper;
class WorkPanel;

// The commands of the main window's menu bar, by what they do.
enum class MainCommand {
    Data,            // open a result file
    Save,            // the "Save" menu
    SaveAnalysis,
    SaveChart,
    SaveReport,
    Print,           // the "Print" menu
    PrintReport,
    PrintPreview,
    Compare,
    Catalogue,       // the catalogue of a folder's results
};
inline constexpr std::size_t MainCommandCount = 10;

// The commands of the window menu.
enum class WindowCommand { Restore, Minimise, Maximise, Close, About };

// How far the window has come: see the opening comment.
enum class ViewerState { Initial, Ready, Loaded };

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The dialogs are asked through `dialogs`, which must outlive the window; results are opened
    // from and exports proposed in `folders`.
    MainWindow(UserDialogs &dialogs, ViewerFolders folders, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The menu bar's entry of `command`.
    QAction *action(MainCommand command) const { return actions_[std::size_t(command)]; }
    // The window menu: the first entry of the menu bar, shown as the program's picture; F10 and
    // Alt+Space open it, Alt alone puts the keyboard on it.
    QMenu *windowMenu() const { return windowMenu_; }
    ViewerState state() const { return state_; }
    // The save dialog's settings as the last export left them.
    const SaveDialogSettings &saveDialogSettings() const { return exports_.saveDialog(); }

    // The About window's OK: makes "Data" available, then shows the file asked for at start, if any.
    void aboutConfirmed();
    // A result file from outside (the command line, a file manager's "Open with"), shown as "Data"
    // would show it once the About window's OK makes "Data" available.
    void openWhenConfirmed(const QString &path);
    // Shows a chosen result file: a file that cannot be shown is told to the user and leaves every
    // part of the previous result as it was.
    void openResultFile(const QString &path);
    // A result file shown as "Data" shows the file chosen, edited analysis text not dropped
    // without the user's word.
    void openAsData(const QString &path);

    // Carries out a command of the window menu; "About" asks for the About window (aboutAsked).
    void runWindowCommand(WindowCommand command);
    // "Data": asks for a result file and shows it. A file that cannot be shown is told to the
    // user and leaves every part of the previous result as it was. Edited analysis text is not
    // dropped without the user's word (analysisMayBeDropped).
    void open();
    // "Chart": asks for a file and writes the chart as a GIF picture of what the screen shows over
    // its area. The dialog settings are made first and stay, even when the user cancels.
    void saveChart();
    // "Analysis": asks for a file and writes the analysis text as it stands, the user's edits
    // included, in Windows-1251 with CR LF line ends. Whether the text was written.
    bool saveAnalysis();
    // "Report": asks for the report's fields (ReportFieldsKeeper), then for a file, and writes the
    // chart and the analysis text as it stands, the user's edits included, as a PDF document
    // named after the file shown. "Print" and "Preview" ask for the fields first likewise.
    void saveReport();
    // "Print" (Ctrl+P): the report of "Report" on paper, through the system's print dialog; the
    // printer and its page setup chosen there stay for the rest of the run.
    void printReport();
    // "Print" → "Preview": the pages as they would print, printable from there.
    void previewReport();
    // The report of the result shown, with the analysis as it stands and the fields last given:
    // what "Report" saves and "Print" prints.
    ResultReport shownReport() const;
    // "Compare": asks for two to seven result files and shows them in a comparison window of
    // their own, in place of the one shown before; the result shown here stays as it is.
    void compare();
    // "Catalogue": the catalogue window beside this one, reading the Data folder the first time.
    void openCatalogue();
    // Compares `paths` as "Compare" compares the files chosen.
    void compareFiles(const QStringList &paths);
    // The folder of the program file, ending with "/".
    const QString &appDir() const { return folders_.appDir; }
    // Where results are opened from and exports proposed.
    const ResultFolders &folders() const { return folders_.results; }
    // Lines 1 and 2 of the result shown; empty before the first.
    const QString &subjectLine() const { return shown_.subjectLine; }
    const QString &exportStem() const { return shown_.exportStem; }

    // The comparison window shown; null while there is none.
    CompareWindow *compareWindow() const { return compareWindow_; }
    // The catalogue window; null until "Catalogue" first opens it.
    CatalogueWindow *catalogueWindow() const { return catalogueWindow_; }

    // The chart's answers to the pointer and the keys, which show a bar's error details as the
    // bottom axis title. A press on `series` at point `valueIndex`:
    void chartClicked(Series series, int valueIndex, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                      int y);
    // The pointer moved to (x, y) in the chart's pixels:
    void chartPointerMoved(Qt::KeyboardModifiers shift, int x, int y);
    // A key selected the interval of bar `index`: its label shows as when the pointer is on it.
    void intervalSelected(int index);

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
#ifdef Q_OS_WIN
    // WM_SYSCOMMAND of the system menu's "О программе" goes to runWindowCommand.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    void createMenus();
    // Shows the comparison made, if any, beside this window in place of the one shown before.
    void showComparison(CompareWindow *compared);
    void createWindowMenu();
    // The bevel, and the work panel of `panelSize` with the chart and the analysis text, laid out
    // at the window's geometry `scale`.
    void createWorkPanel(double scale, QSize panelSize);
    // Moves on to `state` and applies it: what is available, what is shown.
    void setState(ViewerState state);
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
    // The result file shown, which no save writes into.
    KeptFiles shownFile() const;
    // Whether the analysis text may be replaced or closed: it is as it was loaded or last saved
    // by "Analysis", or the user, asked, had it saved or chose not to save it.
    bool analysisMayBeDropped();
    // The one local file a drag carries, where "Data" is available; empty otherwise.
    QString droppableFile(const QDropEvent &event) const;

    UserDialogs &dialogs_;
    ExportCommands exports_;
    ReportFieldsKeeper reportFields_;   // asked for by "Report", "Print", "Preview" and the comparison's reports
    std::array<QAction *, MainCommandCount> actions_{};
    QMenu *windowMenu_ = nullptr;
    QFrame *bevel_ = nullptr;
    QScrollArea *workScroll_ = nullptr;
    WorkPanel *workPanel_ = nullptr;
    ResultChart *chart_ = nullptr;
    QPlainTextEdit *analysisText_ = nullptr;
    RestoredSizeKeeper *sizeKeeper_ = nullptr;
    OpenDialogSettings openDialog_;
    ViewerState state_ = ViewerState::Initial;
    // What numbers in result files are read with: the user's decimal separator, as last announced.
    char decimalSeparator_ = '.';
    const ViewerFolders folders_;
    // The result shown, and the lines of the file last read.
    struct ShownResultFile {
        // The text of the result file last read, from the window's creation to its closing.
        std::unique_ptr<DecodeBuffer> lines = std::make_unique<DecodeBuffer>(prepareLargeTextPages);
        QString subjectLine;
        QString exportStem;
        // The name of the result file shown, for the report's foot, as terminalText shows it.
        QString fileName;
        // Its path as opened: no save writes into that file.
        QString path;
    } shown_;
    // A hash of the analysis text as it was loaded or last saved by "Analysis": a copy of a
    // large result's text would double what the window holds.
    std::size_t savedAnalysis_ = 0;
    std::unique_ptr<QPrinter> printer_;
    QPointer<CompareWindow> compareWindow_;
    QPointer<CatalogueWindow> catalogueWindow_;
    // The file from outside to show at the About window's OK; empty for none.
    QString fileAfterConfirmation_;
};
