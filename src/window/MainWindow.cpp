#include "MainWindow.h"

#include "AfterFirstPaint.h"
#include "AnalysisFingerprint.h"
#include "AnalysisText.h"
#include "BusyPointer.h"
#include "CaptureScreenRect.h"
#include "ChartHits.h"
#include "ClosedWindows.h"
#include "CompareCommand.h"
#include "DecimalSeparator.h"
#include "ExportNames.h"
#include "ExportProposal.h"
#include "GifWriter.h"
#include "LocalFileNames.h"
#include "Pictures.h"
#include "PointerButtons.h"
#include "PopularityPalette.h"
#include "Printing.h"
#include "ReportPdf.h"
#include "ReportText.h"
#include "ResultFileReading.h"
#include "ResultFolders.h"
#include "ResultShape.h"
#include "SafeSave.h"
#include "SaveMessages.h"
#include "SettledScreenCopy.h"
#include "ShownResult.h"
#include "TallyscopeStyle.h"
#include "TerminalText.h"
#include "WindowMetrics.h"
#include "Windows1251.h"
#include "WindowRules.h"
#include "WorkPanel.h"
#ifdef Q_OS_WIN
#include "CaptureScreenWindows.h"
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
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>
#include <variant>

namespace {

// One entry, described as "GIF Files (*.gif)", that lists the names ending in ".GIF".
const QString GifFilter = QStringLiteral("GIF Files (*.gif) (*.GIF)");
// The report, as "Save" → "Report" proposes it and "Print to file" too.
const QString ReportSuffix = QStringLiteral(" Krepelin.pdf");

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

TForm1::TForm1(UserDialogs &dialogs, ViewerFolders folders, QWidget *parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , folders_(std::move(folders))
{
    setWindowTitle(QStringLiteral("ОРСА - Методика \"Кольца Ландольта\""));
    setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    setFont(windowFont());
    const double scale = geometryScale(font());
    restoredClientSize_ = QSize(scaled(1024, scale), scaled(730, scale));

    MainMenu1 = menuBar();
    mmOpen = MainMenu1->addAction(menuPicture(dataPictureImage()), QStringLiteral("&Data"));
    QMenu *saveMenu = MainMenu1->addMenu(menuPicture(savePictureImage()), QStringLiteral("&Save"));
    mmSave = saveMenu->menuAction();
    mmSaveAnalysis = saveMenu->addAction(menuPicture(analysisPictureImage()), QStringLiteral("&Analysis"));
    mmSaveChart5sec = saveMenu->addAction(menuPicture(chartPictureImage()), QStringLiteral("&Chart"));
    mmSaveReport = saveMenu->addAction(QStringLiteral("&Report"));
    QMenu *printMenu = MainMenu1->addMenu(QStringLiteral("&Print"));
    mmPrint = printMenu->menuAction();
    mmPrintReport = printMenu->addAction(QStringLiteral("&Report..."));
    mmPrintReport->setShortcut(QKeySequence::Print);
    mmPrintPreview = printMenu->addAction(QStringLiteral("Pre&view"));
    mmCompare = MainMenu1->addAction(QStringLiteral("&Compare"));
    connect(mmOpen, &QAction::triggered, this, &TForm1::mmOpenClick);
    connect(mmPrintReport, &QAction::triggered, this, &TForm1::mmPrintClick);
    connect(mmPrintPreview, &QAction::triggered, this, &TForm1::mmPrintPreviewClick);
    connect(mmCompare, &QAction::triggered, this, &TForm1::mmCompareClick);
    connect(mmSaveAnalysis, &QAction::triggered, this, &TForm1::mmSaveAnalysisClick);
    // "Chart" is a menu entry; its handler keeps the name btSaveClick that the program has always
    // given it.
    connect(mmSaveChart5sec, &QAction::triggered, this, &TForm1::btSaveClick);
    connect(mmSaveReport, &QAction::triggered, this, &TForm1::mmSaveReportClick);

    client_ = new QWidget(this);
    setCentralWidget(client_);
    Bevel1 = new QFrame(client_);
    Bevel1->setGeometry(scaled(0, 0, 1032, 2, scale));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setLineWidth(1);

    auto *workPanel = new WorkPanel;
    paWork = workPanel;
    paWork->setAutoFillBackground(true);   // covers Bevel1 while shown
    // On a screen too small for the whole panel (a laptop's maximised window is lower than 730
    // pixels) the panel scrolls, so that every part of the chart and the text can be reached. From
    // the panel's own size up it fills the client area as it is, without a scroll bar.
    paWork->setMinimumSize(restoredClientSize_);
    workScroll_ = new QScrollArea(client_);
    workScroll_->setFrameShape(QFrame::NoFrame);
    workScroll_->setWidgetResizable(true);
    workScroll_->setFocusPolicy(Qt::NoFocus);   // the tab order is the chart and the text alone
    workScroll_->setWidget(paWork);
    // While paWork is hidden only Bevel1 shows: no ground and no scroll bars of the scroll area.
    workScroll_->viewport()->setAutoFillBackground(false);
    workScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    workScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *fill = new QVBoxLayout(client_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(workScroll_);

    Chart5sec = new ResultChart(paWork);
    Chart5sec->setGeometry(scaled(1, 1, ChartWidth, ChartHeight, scale));
    workPanel->frameFocusOf(Chart5sec);
    connect(Chart5sec, &ResultChart::OnClickSeries, this, &TForm1::Chart5secClickSeries);
    connect(Chart5sec, &ResultChart::OnMouseMove, this, &TForm1::ChartTimeMouseMove);
    connect(Chart5sec, &ResultChart::OnSelectInterval, this, &TForm1::Chart5secSelectInterval);

    meAnalysis = new QPlainTextEdit(paWork);
    meAnalysis->setGeometry(scaled(1, 1 + ChartHeight, ChartWidth, 360, scale));
    meAnalysis->setFont(analysisFont());
    // The report expands tabs to the same stops.
    meAnalysis->setTabStopDistance(AnalysisTabColumns * QFontMetricsF(meAnalysis->font()).horizontalAdvance(u' '));
    meAnalysis->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    meAnalysis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meAnalysis->setAccessibleName(QStringLiteral("Анализ результатов"));
    // The chart first, the text second; Tab and Shift+Tab in the text move between the two, so
    // that a tab typed by mistake never ends up in the saved analysis.
    meAnalysis->setTabChangesFocus(true);
    setTabOrder(Chart5sec, meAnalysis);
    // A file dropped on the text is a file to show, not a name to type into the analysis.
    meAnalysis->viewport()->installEventFilter(this);
    setAcceptDrops(true);

    createWindowMenu();
    // After the window manager's word on the window's state, which may follow a new size, and
    // after a drag of the frame: a restored window made larger takes its size back.
    sizeCorrection_.setSingleShot(true);
    sizeCorrection_.setInterval(200);
    connect(&sizeCorrection_, &QTimer::timeout, this, &TForm1::correctRestoredSize);
    // The restored size is where the window returns from maximised.
    resize(restoredClientSize_.width(), restoredClientSize_.height() + MainMenu1->sizeHint().height());
    decimalSeparator_ = decimalSeparatorOf(QLocale());
    FormCreate();
    runAfterFirstPaint(*this, [this] { prepareForFirstResult(); });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
#ifdef Q_OS_WIN
    // The system menu itself has the entry there (nativeEvent); the menu bar's window menu stays
    // for keyboards.
    appendSystemMenuEntry(*this, QStringLiteral("О программе"), AboutCommandId);
#endif
    meAnalysis->clear();
    savedAnalysis_ = analysisFingerprint(*meAnalysis->document());
    Chart5sec->raise();
    mmSave->setEnabled(false);
    setPrintEnabled(false);
    mmOpen->setEnabled(false);
    mmCompare->setEnabled(false);
    for (QAction *entry : {mmOpen, mmCompare}) {
        entry->setToolTip(DataUnavailableHint);
        entry->setStatusTip(DataUnavailableHint);
    }
    paWork->hide();
}

void TForm1::createWindowMenu()
{
    windowMenu_ = new QMenu(this);
    const auto entry = [this](const QString &text, int command) {
        QAction *action = windowMenu_->addAction(text);
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command] { WMSysCommand(command); });
        return action;
    };
    QAction *restore = entry(QStringLiteral("Восстановить"), ScRestore);
    QAction *minimise = entry(QStringLiteral("Свернуть"), ScMinimize);
    QAction *maximise = entry(QStringLiteral("Развернуть"), ScMaximize);
    windowMenu_->addSeparator();
    entry(QStringLiteral("Закрыть"), ScClose);
    windowMenu_->addSeparator();
    entry(QStringLiteral("О программе"), AboutCommandId);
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
    MainMenu1->insertAction(mmOpen, windowMenuAction);
    // A menu bar shows no tooltips of its own entries: the window menu's and greyed "Data"'s are shown here.
    MainMenu1->installEventFilter(this);
    const auto openWindowMenu = [this, windowMenuAction] { MainMenu1->setActiveAction(windowMenuAction); };
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this), &QShortcut::activated, this, openWindowMenu);
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, openWindowMenu);
}

#ifdef Q_OS_WIN
bool TForm1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (!isSystemCommand(eventType, message, AboutCommandId))
        return QMainWindow::nativeEvent(eventType, message, result);
    WMSysCommand(AboutCommandId);
    // The system's own handling does nothing with this number.
    *result = 0;
    return true;
}
#endif

void TForm1::aboutConfirmed()
{
    mmOpen->setEnabled(true);
    mmCompare->setEnabled(true);
    for (QAction *entry : {mmOpen, mmCompare}) {
        entry->setToolTip(QString());
        entry->setStatusTip(QString());
    }
    if (!fileAfterConfirmation_.isEmpty())
        openResultFile(std::exchange(fileAfterConfirmation_, {}));
}

void TForm1::openWhenConfirmed(const QString &path)
{
    fileAfterConfirmation_ = path;
}

void TForm1::WMSysCommand(int command)
{
    if (command == AboutCommandId)
        emit aboutAsked();
    switch (command) {
    case ScRestore:
        showNormal();
        break;
    case ScMinimize:
        showMinimized();
        break;
    case ScMaximize:
        // Not every window manager maximises a window whose size is held.
        holdRestoredSize(false);
        showMaximized();
        break;
    case ScClose:
        close();
        break;
    default:
        break;
    }
}

void TForm1::mmOpenClick()
{
    if (!analysisMayBeDropped())
        return;
    OpenDialog1.title = QStringLiteral("Данные по методике \"Счет по Крепелину\"");
    OpenDialog1.fileName.clear();
    OpenDialog1.initialFolder = nearestExistingFolder(folders_.results.data, isFolder);
    const std::optional<QString> chosen = dialogs_.openFile(this, OpenDialog1);
    if (chosen)
        openResultFile(*chosen);
}

void TForm1::openResultFile(const QString &path)
{
    std::optional<QString> failure;
    {
        const BusyPointer busy;
        failure = showResultFile(path);
    }
    if (failure)
        dialogs_.showFailure(this, windowTitle(), *failure);
}

std::optional<QString> TForm1::showResultFile(const QString &path)
{
    auto read = readResultFile(*shown_.DecodeBuffer, path, decimalSeparator_);
    if (const auto *failure = std::get_if<QString>(&read))
        return *failure;
    applyResult(std::get<ResultRecord>(std::move(read)));
    shown_.fileName = terminalText(QFileInfo(path).fileName());
    return std::nullopt;
}

void TForm1::prepareForFirstResult()
{
    constexpr qreal StripBytes = 64 * 1024;
    // Built on its first use, which would otherwise be the first result's.
    Windows1251Table::instance();
    // A panel shown already has been drawn on the screen. Drawn into a picture, it stays hidden;
    // the fonts loaded and the glyphs drawn stay in the caches the screen's drawing takes them from.
    if (paWork->isVisible())
        return;
    // In strips small enough for the allocator to take from its heap: a picture of the whole
    // panel, mapped and freed again, would raise the size from which the allocator maps memory
    // for good, and with it what every later load holds at its peak.
    const qreal ratio = devicePixelRatioF();
    const int width = paWork->width();
    const int rows = std::max(1, int(StripBytes / (4 * width * ratio * ratio)));
    QImage strip(QSize(width, rows) * ratio, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < paWork->height(); top += rows)
        paWork->render(&strip, QPoint(), QRegion(0, top, width, rows));
}

void TForm1::applyResult(ResultRecord record)
{
    for (int series = 0; series < SeriesCount; ++series)
        Chart5sec->ClearPoints(SeriesIndex(series));
    const ChartContent shown = chartContentOf(record);
    shown_.ExportStem = fromWindows1251(record.exportStem);
    // The chart's foot is the subject line.
    shown_.SubjectLine = shown.footLines.constFirst();
    // The record's bytes are let go before the text area takes its own copy of the text.
    const QString analysis = analysisTextForDisplay(std::exchange(record.analysisText, {}));
    // The text area lays its text out for the width it is shown at: filled while the work panel
    // is still hidden, it would lay every line out a second time when the panel first shows.
    paWork->show();
    // Replacing the text, not appending to it, leaves the user no undo step back to the
    // previous result.
    meAnalysis->setPlainText(analysis);
    savedAnalysis_ = analysisFingerprint(analysis);
    for (int series = 0; series < SeriesCount; ++series) {
        for (const SeriesPoint &point : shown.series[series])
            Chart5sec->AddPoint(SeriesIndex(series), point.x, point.y, point.label, point.colour);
    }
    Chart5sec->setTitleLines(shown.titleLines);
    Chart5sec->setFootLines(shown.footLines);
    // A bar's error details belong to the result they were pointed at in: under another subject's
    // chart, and in a picture saved with its name, they would be plainly wrong.
    Chart5sec->setBottomAxisTitle(shown.bottomAxisTitle);
    mmSave->setEnabled(true);
    setPrintEnabled(true);
    workScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TForm1::btSaveClick()
{
    // The dialogs lie over the chart until the screen has drawn it again.
    const ClosedWindows closed;
    SaveDialog.filter = GifFilter;
    SaveDialog.confirmOverwrite = true;
    const std::optional<QString> chosen = askExportPath(dialogs_, this, SaveDialog,
                                                        QStringLiteral("Запись графика динамики решений по 30 sec в gif-файл"),
                                                        proposedExportName(QStringLiteral(" Krepelin.gif")), true);
    if (!chosen)
        return;
    const std::optional<QString> gifPath = gifPathFor(dialogs_, this, windowTitle(), *chosen);
    if (!gifPath)
        return;
    const QString &path = *gifPath;
    // After every dialog, so that what the dialogs covered is drawn again before the copy.
    handleWaitingMessages();
    const QImage picture = chartPicture(closed.area());
    if (picture.isNull()) {
        dialogs_.showFailure(this, windowTitle(), screenCopyFailureText(path));
        return;
    }
    const std::variant<QByteArray, GifError> gif = encodeGif(indexByPopularity(picture));
    if (const auto *failure = std::get_if<GifError>(&gif)) {
        dialogs_.showFailure(this, windowTitle(), gifFailureText(path, *failure));
        return;
    }
    writeExport(path, std::get<QByteArray>(gif));
}

void TForm1::mmSaveAnalysisClick()
{
    saveAnalysis();
}

bool TForm1::saveAnalysis()
{
    const std::optional<QString> chosen = askExportPath(dialogs_, this, SaveDialog,
                                                        QStringLiteral("Запись результатов анализа методики Крепелина в txt.файл"),
                                                        proposedExportName(QStringLiteral(" Krepelin.txt")), false);
    if (!chosen)
        return false;
    // The document's own characters keep no-break spaces, which its plain text turns into spaces;
    // its paragraphs and line separators are the text's own line ends, never the wrapping on screen.
    const std::variant<QByteArray, TextEncodeError> text = encodeAnalysisText(*meAnalysis->document());
    if (const auto *failure = std::get_if<TextEncodeError>(&text)) {
        dialogs_.showFailure(this, windowTitle(), analysisTextFailureText(*chosen, *failure));
        return false;
    }
    if (!writeExport(*chosen, std::get<QByteArray>(text)))
        return false;
    savedAnalysis_ = analysisFingerprint(*meAnalysis->document());
    return true;
}

bool TForm1::analysisMayBeDropped()
{
    if (analysisFingerprint(*meAnalysis->document()) == savedAnalysis_)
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

void TForm1::mmSaveReportClick()
{
    const std::optional<QString> chosen = askExportPath(dialogs_, this, SaveDialog,
                                                        QStringLiteral("Запись отчета по методике Крепелина в pdf-файл"),
                                                        proposedExportName(ReportSuffix), false);
    if (!chosen)
        return;
    writeExport(*chosen, reportPdf(shownReport()));
}

void TForm1::mmPrintClick()
{
    printDocument(this, dialogs_, reportPrinter(), reportDocument(shownReport()),
                  exportPathUnasked(folders_.results.results, shown_.ExportStem, ReportSuffix));
}

void TForm1::mmPrintPreviewClick()
{
    previewDocument(this, dialogs_, reportPrinter(), reportDocument(shownReport()),
                    exportPathUnasked(folders_.results.results, shown_.ExportStem, ReportSuffix));
}

QPrinter &TForm1::reportPrinter()
{
    // Made at the first use, since the printer asks the print system for its default.
    if (!printer_)
        printer_ = newDocumentPrinter();
    return *printer_;
}

void TForm1::setPrintEnabled(bool enabled)
{
    // The entries too: a shortcut of an entry reaches it whether or not its menu is enabled.
    mmPrint->setEnabled(enabled);
    mmPrintReport->setEnabled(enabled);
    mmPrintPreview->setEnabled(enabled);
}

ResultReport TForm1::shownReport() const
{
    return ResultReport{Chart5sec->content(), meAnalysis->document()->toRawText(), shown_.fileName, shown_.ExportStem};
}

void TForm1::mmCompareClick()
{
    CompareWindow *compared = compareChosenFiles(dialogs_, reportPrinter(), this, windowTitle(), folders_.results.data,
                                                 folders_.results.results, decimalSeparator_);
    if (!compared)
        return;
    if (compareWindow_)
        compareWindow_->close();
    compareWindow_ = compared;
    compared->show();
}

QString TForm1::proposedExportName(const QString &suffix)
{
    return proposedExportPath(dialogs_, this, windowTitle(), folders_.results.results, shown_.ExportStem, suffix);
}

QImage TForm1::chartPicture(const QRegion &closed) const
{
    const auto drawing = [this] {
        // The chart as it draws itself, at one picture pixel per chart pixel at any scale.
        QImage picture(Chart5sec->size(), QImage::Format_RGB32);
        Chart5sec->render(&picture);
        return picture;
    };
    // Where no program may read the screen (the offscreen platform, Wayland, Xwayland) the chart
    // is drawn instead.
    if (!screenPixelsReadable())
        return drawing();
    // The chart as the screen shows it: drawn at the screen's pixel ratio and sampled down as the
    // screen copy is.
    const auto asShown = [this, &drawing] {
        const qreal ratio = Chart5sec->devicePixelRatioF();
        if (ratio == 1)
            return drawing();
        QImage picture(QSize(qRound(Chart5sec->width() * ratio), qRound(Chart5sec->height() * ratio)),
                       QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        Chart5sec->render(&picture);
        QImage sampled = picture.scaled(Chart5sec->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        sampled.setDevicePixelRatio(1);
        return sampled;
    };
#ifdef Q_OS_WIN
    // From the screen's drawing context at the chart's place as Windows has it, once the window
    // has drawn itself again where the dialogs lay.
    Q_UNUSED(closed);
    Q_UNUSED(asShown);
    const QImage copy = CaptureWindowAreaFromScreen(*windowHandle(), QRect(Chart5sec->mapTo(this, QPoint(0, 0)), Chart5sec->size()));
#else
    const QImage copy = settledScreenCopy(QRect(Chart5sec->mapToGlobal(QPoint(0, 0)), Chart5sec->size()), closed, asShown);
#endif
    if (!isOneColour(copy))
        return copy;
    // A copy of one flat colour, of a chart that draws more than one, is what an X server that
    // cannot see the screen hands out (Xwayland without its signs in the environment): the
    // drawing stands in for it.
    QImage drawn = drawing();
    return isOneColour(drawn) ? copy : drawn;
}

bool TForm1::writeExport(const QString &path, const QByteArray &bytes)
{
    const std::optional<SaveError> failure = saveFileSafely(path, bytes);
    if (failure)
        dialogs_.showFailure(this, windowTitle(), saveFailureText(*failure));
    return !failure;
}

void TForm1::Chart5secClickSeries(SeriesIndex series, int valueIndex, Qt::MouseButton, Qt::KeyboardModifiers,
                                  int, int)
{
    Chart5sec->setBottomAxisTitle(series == Series5secNpl ? Chart5sec->PointLabel(Series5secNpl, valueIndex)
                                                          : IntervalAxisTitle);
}

void TForm1::ChartTimeMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    if (!pointerInsidePlot(Chart5sec->PlotRect(), QPoint(x, y)))
        return;
    const int bar = Chart5sec->BarUnderPointer();
    Chart5sec->setBottomAxisTitle(bar == -1 ? IntervalAxisTitle : Chart5sec->PointLabel(Series5secNpl, bar));
}

void TForm1::Chart5secSelectInterval(int index)
{
    Chart5sec->setBottomAxisTitle(Chart5sec->PointLabel(Series5secNpl, index));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == meAnalysis->viewport()) {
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
    if (watched == MainMenu1 && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QAction *pointed = MainMenu1->actionAt(help->pos());
        if (pointed == windowMenu_->menuAction() || (pointed == mmOpen && !mmOpen->isEnabled())) {
            QToolTip::showText(help->globalPos(), pointed->toolTip(), MainMenu1, MainMenu1->actionGeometry(pointed));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        decimalSeparator_ = decimalSeparatorOf(QLocale());
    else if (event->type() == QEvent::WindowStateChange)
        holdRestoredSize(!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!analysisMayBeDropped()) {
        event->ignore();
        return;
    }
    shown_.DecodeBuffer.reset();
    QMainWindow::closeEvent(event);
}

void TForm1::holdRestoredSize(bool hold)
{
    heldSize_ = hold ? restoredClientSize_ + QSize(0, MainMenu1->height()) : QSize();
    sizeCorrections_ = 0;
    if (hold) {
        client_->setFixedSize(restoredClientSize_);
        // A window manager offers to maximise only a window it may resize, and some (xfwm4) take a
        // greatest size for the largest they may maximise to: the least size alone is held, and a
        // frame dragged larger is put back (correctRestoredSize).
        setMinimumSize(heldSize_);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(heldSize_);
        return;
    }
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QString TForm1::droppableFile(const QDropEvent &event) const
{
    const QList<QUrl> urls = event.mimeData()->urls();
    if (!mmOpen->isEnabled() || urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return localFileOfUrl(urls.front());
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void TForm1::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppableFile(*event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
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
            if (analysisMayBeDropped())
                openResultFile(path);
        },
        Qt::QueuedConnection);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (heldSize_.isValid() && event->size() != heldSize_)
        sizeCorrection_.start();
}

void TForm1::correctRestoredSize()
{
    // A window manager that insists on another size is asked a few times only, not for ever.
    constexpr int MostCorrections = 25;
    if (!heldSize_.isValid() || size() == heldSize_ || sizeCorrections_ >= MostCorrections
        || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    // A window manager ignores the request while the user still holds the frame, and the toolkit
    // takes a size it asked for as given: it is asked once the pointer is let go.
    if (pointerButtonHeld()) {
        sizeCorrections_ = 0;
        sizeCorrection_.start();
        return;
    }
    ++sizeCorrections_;
    resize(heldSize_);
}
