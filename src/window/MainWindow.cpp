#include "MainWindow.h"

#include "AboutWindow.h"
#include "AfterFirstPaint.h"
#include "AnalysisFingerprint.h"
#include "AnalysisText.h"
#include "BusyPointer.h"
#include "CaptureScreenRect.h"
#include "ChartHits.h"
#include "ChartScreenPicture.h"
#include "ClosedWindows.h"
#include "CompareCommand.h"
#include "WindowPlacement.h"
#include "DecimalSeparator.h"
#include "ExportNames.h"
#include "ExportProposal.h"
#include "LocalFileNames.h"
#include "Pictures.h"
#include "Printing.h"
#include "ReportPdf.h"
#include "ReportText.h"
#include "RestoredSizeKeeper.h"
#include "ResultFileReading.h"
#include "ResultFolders.h"
#include "ResultShape.h"
#include "SaveMessages.h"
#include "ShownResult.h"
#include "TallyscopeStyle.h"
#include "TerminalText.h"
#include "WindowMetrics.h"
#include "Windows1251.h"
#include "WindowRules.h"
#include "WorkPanel.h"
#ifdef Q_OS_WIN
#include "WindowsSystemMenu.h"
#endif

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>
#include <variant>

namespace {

// A chart of every series over eight intervals, its titles in every letter a result's may hold.
ChartContent sampleChartContent()
{
    ChartContent content;
    for (const Series series : AllSeries) {
        for (int interval = 1; interval <= 8; ++interval)
            content.series[series].push_back(SeriesPoint{double(interval), double(30 + interval), QString(), NoPointColour});
    }
    content.titleLines = QStringList{QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ 0123456789 [](),.:;-+/%\"\u2116"),
                                     QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя ABCDEFGHIJKLMNOPQRSTUVWXYZ")};
    content.footLines = QStringList{QStringLiteral("abcdefghijklmnopqrstuvwxyz")};
    content.bottomAxisTitle = IntervalAxisTitle;
    content.leftAxisTitle = LeftAxisTitle;
    return content;
}

const QString WindowMenuToolTip =
    QStringLiteral("Меню окна, в нём \"О программе\": F10, Alt или Alt+Пробел; Enter или стрелка вниз открывают");
// Why "Data" is grey until the About window's OK.
const QString DataUnavailableHint = QStringLiteral("Сначала откройте «О программе» (F10) и нажмите OK");

// Runs whatever is waiting (repaints above all, and input) until nothing is left, so that the
// screen shows the window as it now stands.
void handleWaitingMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

MainWindow::MainWindow(UserDialogs &dialogs, ViewerFolders folders, QWidget *parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , exports_(dialogs, *this)
    , folders_(std::move(folders))
{
    setWindowTitle(QStringLiteral("ОРСА - Методика \"Кольца Ландольта\""));
    setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    setFont(windowFont());
    const double scale = geometryScale(font());
    // The client area of the restored window, which the work panel fills.
    const QSize clientSize(scaled(1024, scale), scaled(730, scale));
    createMenus();
    createWorkPanel(scale, clientSize);
    createWindowMenu();
    sizeKeeper_ = new RestoredSizeKeeper(*this, clientSize);
    // The restored size is where the window returns from maximised.
    resize(sizeKeeper_->clientSize() + QSize(0, menuBar()->sizeHint().height()));
    decimalSeparator_ = decimalSeparatorOf(QLocale());
#ifdef Q_OS_WIN
    // The system menu itself has the entry there (nativeEvent), with its access letter as the
    // system's own entries have theirs; the menu bar's window menu stays for keyboards.
    appendSystemMenuEntry(*this, QStringLiteral("&") + AboutWindowName, AboutSystemCommand);
#endif
    savedAnalysis_ = analysisFingerprint(*analysisText_->document());
    setState(ViewerState::Initial);
    runAfterFirstPaint(*this, [this] { prepareForFirstResult(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    const auto entry = [this](MainCommand command, QAction *action) {
        actions_[std::size_t(command)] = action;
        return action;
    };
    entry(MainCommand::Data, bar->addAction(menuPicture(dataPictureImage()), QStringLiteral("&Data")));
    QMenu *saveMenu = bar->addMenu(menuPicture(savePictureImage()), QStringLiteral("&Save"));
    entry(MainCommand::Save, saveMenu->menuAction());
    entry(MainCommand::SaveAnalysis, saveMenu->addAction(menuPicture(analysisPictureImage()), QStringLiteral("&Analysis")));
    entry(MainCommand::SaveChart, saveMenu->addAction(menuPicture(chartPictureImage()), QStringLiteral("&Chart")));
    entry(MainCommand::SaveReport, saveMenu->addAction(QStringLiteral("&Report")));
    QMenu *printMenu = bar->addMenu(QStringLiteral("&Print"));
    entry(MainCommand::Print, printMenu->menuAction());
    entry(MainCommand::PrintReport, printMenu->addAction(QStringLiteral("&Report...")))->setShortcut(QKeySequence::Print);
    entry(MainCommand::PrintPreview, printMenu->addAction(QStringLiteral("Pre&view")));
    entry(MainCommand::Compare, bar->addAction(QStringLiteral("&Compare")));
    entry(MainCommand::Catalogue, bar->addAction(QStringLiteral("Ca&talogue")));
    connect(action(MainCommand::Data), &QAction::triggered, this, &MainWindow::open);
    connect(action(MainCommand::PrintReport), &QAction::triggered, this, &MainWindow::printReport);
    connect(action(MainCommand::PrintPreview), &QAction::triggered, this, &MainWindow::previewReport);
    connect(action(MainCommand::Compare), &QAction::triggered, this, &MainWindow::compare);
    connect(action(MainCommand::Catalogue), &QAction::triggered, this, &MainWindow::openCatalogue);
    connect(action(MainCommand::SaveAnalysis), &QAction::triggered, this, &MainWindow::saveAnalysis);
    connect(action(MainCommand::SaveChart), &QAction::triggered, this, &MainWindow::saveChart);
    connect(action(MainCommand::SaveReport), &QAction::triggered, this, &MainWindow::saveReport);
}

void MainWindow::createWorkPanel(double scale, QSize panelSize)
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    bevel_ = new QFrame(client);
    bevel_->setObjectName(QStringLiteral("bevel"));
    bevel_->setGeometry(scaled(0, 0, 1032, 2, scale));
    bevel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel_->setLineWidth(1);

    workPanel_ = new WorkPanel;
    workPanel_->setObjectName(QStringLiteral("workPanel"));
    workPanel_->setAutoFillBackground(true);   // covers the bevel while shown
    // On a screen too small for the whole panel (a laptop's maximised window is lower than 730
    // pixels) the panel scrolls, so that every part of the chart and the text can be reached. From
    // the panel's own size up it fills the client area as it is, without a scroll bar.
    workPanel_->setMinimumSize(panelSize);
    workScroll_ = new QScrollArea(client);
    workScroll_->setFrameShape(QFrame::NoFrame);
    workScroll_->setWidgetResizable(true);
    workScroll_->setFocusPolicy(Qt::NoFocus);   // the tab order is the chart and the text alone
    workScroll_->setWidget(workPanel_);
    // While the work panel is hidden only the bevel shows: no ground and no scroll bars of the
    // scroll area.
    workScroll_->viewport()->setAutoFillBackground(false);
    auto *fill = new QVBoxLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(workScroll_);

    chart_ = new ResultChart(workPanel_);
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setGeometry(scaled(1, 1, ChartWidth, ChartHeight, scale));
    workPanel_->frameFocusOf(chart_);
    connect(chart_, &ResultChart::pressed, this, &MainWindow::chartClicked);
    connect(chart_, &ResultChart::pointerMoved, this, &MainWindow::chartPointerMoved);
    connect(chart_, &ResultChart::intervalSelected, this, &MainWindow::intervalSelected);

    analysisText_ = new QPlainTextEdit(workPanel_);
    analysisText_->setObjectName(QStringLiteral("analysisText"));
    analysisText_->setGeometry(scaled(1, 1 + ChartHeight, ChartWidth, 360, scale));
    analysisText_->setFont(analysisFont());
    // The report expands tabs to the same stops.
    analysisText_->setTabStopDistance(AnalysisTabColumns * QFontMetricsF(analysisText_->font()).horizontalAdvance(u' '));
    analysisText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    analysisText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    analysisText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    analysisText_->setAccessibleName(QStringLiteral("Анализ результатов"));
    // The chart first, the text second; Tab and Shift+Tab in the text move between the two, so
    // that a tab typed by mistake never ends up in the saved analysis.
    analysisText_->setTabChangesFocus(true);
    setTabOrder(chart_, analysisText_);
    // A file dropped on the text is a file to show, not a name to type into the analysis.
    analysisText_->viewport()->installEventFilter(this);
    setAcceptDrops(true);
    chart_->raise();
}

void MainWindow::createWindowMenu()
{
    windowMenu_ = new QMenu(this);
    const auto entry = [this](const QString &text, WindowCommand command) {
        QAction *action = windowMenu_->addAction(text);
        connect(action, &QAction::triggered, this, [this, command] { runWindowCommand(command); });
        return action;
    };
    QAction *restore = entry(QStringLiteral("Восстановить"), WindowCommand::Restore);
    QAction *minimise = entry(QStringLiteral("Свернуть"), WindowCommand::Minimise);
    QAction *maximise = entry(QStringLiteral("Развернуть"), WindowCommand::Maximise);
    windowMenu_->addSeparator();
    entry(QStringLiteral("Закрыть"), WindowCommand::Close);
    windowMenu_->addSeparator();
    entry(AboutWindowName, WindowCommand::About);
    connect(windowMenu_, &QMenu::aboutToShow, this, [this, restore, minimise, maximise] {
        const WindowCommandsEnabled enabled = windowCommandsEnabled(windowState());
        restore->setEnabled(enabled.restore);
        minimise->setEnabled(enabled.minimise);
        maximise->setEnabled(enabled.maximise);
    });

    // Where a title bar would show it: the program icon, as the first entry of the menu bar, so that
    // the keyboard reaches it as it reaches "Data" and "Save". Window managers keep Alt+Space for
    // their own window menu; Alt alone and F10 still lead here.
    QAction *windowMenuAction = windowMenu_->menuAction();
    windowMenuAction->setIcon(windowIcon());
    windowMenuAction->setText(TallyscopeStyle::WindowMenuName);
    windowMenuAction->setToolTip(WindowMenuToolTip);
    menuBar()->insertAction(action(MainCommand::Data), windowMenuAction);
    // A menu bar shows no tooltips of its own entries: the window menu's and greyed "Data"'s are shown here.
    menuBar()->installEventFilter(this);
    const auto openWindowMenu = [this, windowMenuAction] { menuBar()->setActiveAction(windowMenuAction); };
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this), &QShortcut::activated, this, openWindowMenu);
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, openWindowMenu);
}

void MainWindow::setState(ViewerState state)
{
    state_ = std::max(state_, state);
    const bool ready = state_ >= ViewerState::Ready;
    const bool loaded = state_ == ViewerState::Loaded;
    for (const MainCommand command : {MainCommand::Data, MainCommand::Compare, MainCommand::Catalogue}) {
        action(command)->setEnabled(ready);
        action(command)->setToolTip(ready ? QString() : DataUnavailableHint);
        action(command)->setStatusTip(ready ? QString() : DataUnavailableHint);
    }
    // The print entries too: a shortcut of an entry reaches it whether or not its menu is enabled.
    for (const MainCommand command : {MainCommand::Save, MainCommand::Print, MainCommand::PrintReport, MainCommand::PrintPreview})
        action(command)->setEnabled(loaded);
    workPanel_->setVisible(loaded);
    const Qt::ScrollBarPolicy scrollBars = loaded ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    workScroll_->setHorizontalScrollBarPolicy(scrollBars);
    workScroll_->setVerticalScrollBarPolicy(scrollBars);
}

#ifdef Q_OS_WIN
bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (!isSystemCommand(eventType, message, AboutSystemCommand))
        return QMainWindow::nativeEvent(eventType, message, result);
    runWindowCommand(WindowCommand::About);
    // The system's own handling does nothing with this number.
    *result = 0;
    return true;
}
#endif

void MainWindow::aboutConfirmed()
{
    setState(ViewerState::Ready);
    if (!fileAfterConfirmation_.isEmpty())
        openResultFile(std::exchange(fileAfterConfirmation_, {}));
}

void MainWindow::openWhenConfirmed(const QString &path)
{
    fileAfterConfirmation_ = path;
}

void MainWindow::runWindowCommand(WindowCommand command)
{
    switch (command) {
    case WindowCommand::About:
        emit aboutAsked();
        break;
    case WindowCommand::Restore:
        showNormal();
        break;
    case WindowCommand::Minimise:
        showMinimized();
        break;
    case WindowCommand::Maximise:
        sizeKeeper_->release();
        showMaximized();
        break;
    case WindowCommand::Close:
        close();
        break;
    }
}

void MainWindow::open()
{
    if (!analysisMayBeDropped())
        return;
    openDialog_.title = QStringLiteral("Данные по методике \"Счет по Крепелину\"");
    openDialog_.fileName.clear();
    openDialog_.initialFolder = nearestExistingFolder(folders_.results.data, isFolder);
    const std::optional<QString> chosen = dialogs_.openFile(this, openDialog_);
    if (chosen)
        openResultFile(*chosen);
}

void MainWindow::openResultFile(const QString &path)
{
    std::optional<QString> failure;
    {
        const BusyPointer busy;
        failure = showResultFile(path);
    }
    if (failure)
        exports_.tellFailure(*failure);
}

std::optional<QString> MainWindow::showResultFile(const QString &path)
{
    auto read = readResultFile(*shown_.lines, path, decimalSeparator_);
    if (const auto *failure = std::get_if<QString>(&read))
        return *failure;
    applyResult(std::get<ResultRecord>(std::move(read)));
    shown_.fileName = terminalText(QFileInfo(path).fileName());
    shown_.path = path;
    return std::nullopt;
}

void MainWindow::prepareForFirstResult()
{
    constexpr qreal StripBytes = 64 * 1024;
    // Built on its first use, which would otherwise be the first result's.
    Windows1251Table::instance();
    // A panel shown already has been drawn on the screen. Drawn into a picture, it stays hidden;
    // the fonts loaded and the glyphs drawn stay in the caches the screen's drawing takes them from.
    if (workPanel_->isVisible())
        return;
    // In strips small enough for the allocator to take from its heap: a picture of the whole
    // panel, mapped and freed again, would raise the size from which the allocator maps memory
    // for good, and with it what every later load holds at its peak.
    const qreal ratio = devicePixelRatioF();
    const int width = workPanel_->width();
    const int rows = std::max(1, int(StripBytes / (4 * width * ratio * ratio)));
    QImage strip(QSize(width, rows) * ratio, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    const auto drawInStrips = [&](QWidget &widget) {
        for (int top = 0; top < widget.height(); top += rows)
            widget.render(&strip, QPoint(), QRegion(0, top, width, rows));
    };
    // Without its scroll bar: the Windows style would leave the bar's two arrows on the screen, alone
    // in the empty window, where the panel is larger than the window (a 1366 x 768 screen).
    analysisText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    drawInStrips(*workPanel_);
    analysisText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A hidden text area would make room for the bar only when the panel first shows, after the
    // first result's text has been laid out at the width without it: the text would be laid out
    // twice, a long one at a cost the user waits for.
    QEvent layoutNow(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(analysisText_, &layoutNow);
    // The bar drawn alone, at the size it now has: the style's pictures of its parts would
    // otherwise be made while the first result is drawn, the longest part of drawing a short one.
    QScrollBar &bar = *analysisText_->verticalScrollBar();
    QImage barPicture(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    barPicture.setDevicePixelRatio(ratio);
    bar.render(&barPicture);
    // The empty chart draws neither points nor titles: a chart of them drawn once makes ready what
    // the first result's would otherwise make, its glyphs, lines and marks.
    ResultChart sample;
    sample.resize(chart_->size());
    sample.setContent(sampleChartContent());
    drawInStrips(sample);
}

void MainWindow::applyResult(ResultRecord record)
{
    ChartContent shown = chartContentOf(record);
    shown_.exportStem = fromWindows1251(record.exportStem);
    // The chart's foot is the subject line.
    shown_.subjectLine = shown.footLines.constFirst();
    // The record's bytes are let go before the text area takes its own copy of the text.
    const QString analysis = analysisTextForDisplay(std::exchange(record.analysisText, {}));
    // The text area lays its text out for the width it is shown at: filled while the work panel
    // is still hidden, it would lay every line out a second time when the panel first shows.
    setState(ViewerState::Loaded);
    // Replacing the text, not appending to it, leaves the user no undo step back to the
    // previous result.
    analysisText_->setPlainText(analysis);
    savedAnalysis_ = analysisFingerprint(analysis);
    // Whole, so that a bar's error details pointed at under the previous result go with it: under
    // another subject's chart, and in a picture saved with its name, they would be plainly wrong.
    chart_->setContent(std::move(shown));
}

void MainWindow::saveChart()
{
    // The dialogs lie over the chart until the screen has drawn it again.
    const ClosedWindows closed;
    const std::optional<QString> path = exports_.askGifPath(QStringLiteral("Запись графика динамики решений по 30 sec в gif-файл"),
                                                            proposedExportName(ChartExportSuffix));
    if (!path)
        return;
    // After every dialog, so that what the dialogs covered is drawn again before the copy.
    handleWaitingMessages();
    const QImage picture = chartScreenPicture(*chart_, closed.area());
    if (picture.isNull()) {
        exports_.tellFailure(screenCopyFailureText(*path));
        return;
    }
    exports_.writeGif(*path, picture, shownFile());
}

bool MainWindow::saveAnalysis()
{
    const std::optional<QString> chosen = exports_.askPath(QStringLiteral("Запись результатов анализа методики Крепелина в txt.файл"),
                                                           proposedExportName(AnalysisExportSuffix));
    if (!chosen)
        return false;
    // The document's own characters keep no-break spaces, which its plain text turns into spaces;
    // its paragraphs and line separators are the text's own line ends, never the wrapping on screen.
    const std::variant<QByteArray, TextEncodeError> text = encodeAnalysisText(*analysisText_->document());
    if (const auto *failure = std::get_if<TextEncodeError>(&text)) {
        exports_.tellFailure(analysisTextFailureText(*chosen, *failure));
        return false;
    }
    if (!exports_.write(*chosen, std::get<QByteArray>(text), shownFile()))
        return false;
    savedAnalysis_ = analysisFingerprint(*analysisText_->document());
    return true;
}

bool MainWindow::analysisMayBeDropped()
{
    if (analysisFingerprint(*analysisText_->document()) == savedAnalysis_)
        return true;
    switch (dialogs_.askSaveChanges(this, windowTitle(), QStringLiteral("Сохранить изменения в анализе результатов?"))) {
    case UnsavedChoice::Save:
        return saveAnalysis();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        return false;
    }
    Q_UNREACHABLE();
}

void MainWindow::saveReport()
{
    if (!reportFields_.ask(dialogs_, this))
        return;
    const std::optional<QString> chosen = exports_.askPath(QStringLiteral("Запись отчета по методике Крепелина в pdf-файл"),
                                                           proposedExportName(ReportExportSuffix));
    if (!chosen)
        return;
    exports_.write(*chosen, reportPdf(shownReport()), shownFile());
}

void MainWindow::printReport()
{
    if (!reportFields_.ask(dialogs_, this))
        return;
    exports_.print(reportPrinter(), reportDocument(shownReport()), shownFile(),
                   exportPathUnasked(folders_.results.results, shown_.exportStem, ReportExportSuffix));
}

void MainWindow::previewReport()
{
    if (!reportFields_.ask(dialogs_, this))
        return;
    exports_.preview(reportPrinter(), reportDocument(shownReport()), shownFile(),
                     exportPathUnasked(folders_.results.results, shown_.exportStem, ReportExportSuffix));
}

QPrinter &MainWindow::reportPrinter()
{
    // Made at the first use, since the printer asks the print system for its default.
    if (!printer_)
        printer_ = newDocumentPrinter();
    return *printer_;
}

ResultReport MainWindow::shownReport() const
{
    return ResultReport{chart_->content(), analysisText_->document()->toRawText(), shown_.exportStem, reportFields_.fields()};
}

void MainWindow::openAsData(const QString &path)
{
    if (analysisMayBeDropped())
        openResultFile(path);
}

void MainWindow::compare()
{
    showComparison(compareChosenFiles(dialogs_, reportPrinter(), reportFields_, this, windowTitle(), folders_.results.data,
                                      folders_.results.results, decimalSeparator_));
}

void MainWindow::compareFiles(const QStringList &paths)
{
    QWidget *asking = catalogueWindow_ && catalogueWindow_->isVisible() ? static_cast<QWidget *>(catalogueWindow_) : this;
    showComparison(::compareFiles(dialogs_, reportPrinter(), reportFields_, asking, windowTitle(), paths, folders_.results.results,
                                  decimalSeparator_));
}

void MainWindow::showComparison(CompareWindow *compared)
{
    if (!compared)
        return;
    if (compareWindow_)
        compareWindow_->close();
    compareWindow_ = compared;
    placeBeside(*compared, *this);
    compared->show();
}

void MainWindow::openCatalogue()
{
    if (!catalogueWindow_) {
        catalogueWindow_ = new CatalogueWindow(dialogs_, decimalSeparator_, folders_.results.results, this);
        connect(catalogueWindow_, &CatalogueWindow::showAsked, this, &MainWindow::openAsData);
        connect(catalogueWindow_, &CatalogueWindow::compareAsked, this, &MainWindow::compareFiles);
        placeBeside(*catalogueWindow_, *this);
        catalogueWindow_->openFolder(folders_.results.data);
    }
    catalogueWindow_->show();
    catalogueWindow_->raise();
    catalogueWindow_->activateWindow();
}

QString MainWindow::proposedExportName(const QString &suffix)
{
    return exports_.proposedPath(folders_.results.results, shown_.exportStem, suffix);
}

void MainWindow::chartClicked(Series series, int valueIndex, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    chart_->setBottomAxisTitle(series == Series::Errors ? chart_->pointLabel(Series::Errors, valueIndex)
                                                        : IntervalAxisTitle);
}

KeptFiles MainWindow::shownFile() const
{
    return KeptFiles{{shown_.path}, KeptFileRole::Shown};
}

void MainWindow::chartPointerMoved(Qt::KeyboardModifiers, int x, int y)
{
    if (!pointerInsidePlot(chart_->plotRect(), QPoint(x, y)))
        return;
    const int bar = chart_->barUnderPointer();
    chart_->setBottomAxisTitle(bar == -1 ? IntervalAxisTitle : chart_->pointLabel(Series::Errors, bar));
}

void MainWindow::intervalSelected(int index)
{
    chart_->setBottomAxisTitle(chart_->pointLabel(Series::Errors, index));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == analysisText_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto *drag = static_cast<QDropEvent *>(event);
            if (!drag->mimeData()->hasUrls())
                break;   // text dragged within or into the analysis stays the text area's
            if (event->type() == QEvent::Drop)
                dropEvent(drag);
            else
                dragMoveEvent(static_cast<QDragMoveEvent *>(drag));
            return true;
        }
        default:
            break;
        }
    }
    if (watched == menuBar() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QAction *pointed = menuBar()->actionAt(help->pos());
        QAction *data = action(MainCommand::Data);
        if (pointed == windowMenu_->menuAction() || (pointed == data && !data->isEnabled())) {
            QToolTip::showText(help->globalPos(), pointed->toolTip(), menuBar(), menuBar()->actionGeometry(pointed));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        decimalSeparator_ = decimalSeparatorOf(QLocale());
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!analysisMayBeDropped()) {
        event->ignore();
        return;
    }
    shown_.lines.reset();
    QMainWindow::closeEvent(event);
}

QString MainWindow::droppableFile(const QDropEvent &event) const
{
    const QList<QUrl> urls = event.mimeData()->urls();
    if (!action(MainCommand::Data)->isEnabled() || urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return localFileOfUrl(urls.front());
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppableFile(*event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppableFile(*event);
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: a message about the file, or the question about edited analysis
    // text, must not hold the dragging program.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            openAsData(path);
        },
        Qt::QueuedConnection);
}
