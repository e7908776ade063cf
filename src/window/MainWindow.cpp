#include "MainWindow.h"

#include "AboutBox.h"
#include "AnalysisText.h"
#include "BusyPointer.h"
#include "CaptureScreenRect.h"
#include "ExportNames.h"
#include "GifWriter.h"
#include "InterpretResult.h"
#include "Messages.h"
#include "Pictures.h"
#include "PopularityPalette.h"
#include "SafeSave.h"
#include "WindowMetrics.h"
#include "Windows1251.h"
#include "WindowRules.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <variant>

namespace {

// Result files are read with the user's decimal separator; one that is not a single plain
// character cannot stand in such a file, so the point stands in for it.
char decimalSeparatorOf(const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    return separator.size() == 1 && separator.front().unicode() < 0x80 ? char(separator.front().unicode()) : '.';
}

// One entry, described as "GIF Files (*.gif)", that lists the names ending in ".GIF".
const QString GifFilter = QStringLiteral("GIF Files (*.gif) (*.GIF)");

// Runs whatever is waiting (repaints above all, and input) until nothing is left, so that the
// screen shows the window as it now stands.
void handleWaitingMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::filesystem::path localPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

TForm1::TForm1(UserDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("ОРСА - Методика \"Кольца Ландольта\""));
    setWindowIcon(QIcon(QPixmap::fromImage(programIconImage())));
    setFont(windowFont());
    const double scale = geometryScale(font());
    restoredClientSize_ = QSize(scaled(1024, scale), scaled(730, scale));

    MainMenu1 = menuBar();
    mmOpen = MainMenu1->addAction(menuPicture(dataPictureImage()), QStringLiteral("&Data"));
    saveMenu_ = MainMenu1->addMenu(menuPicture(savePictureImage()), QStringLiteral("&Save"));
    mmSave = saveMenu_->menuAction();
    mmSaveAnalysis = saveMenu_->addAction(menuPicture(analysisPictureImage()), QStringLiteral("&Analysis"));
    mmSaveChart5sec = saveMenu_->addAction(menuPicture(chartPictureImage()), QStringLiteral("&Chart"));
    connect(mmOpen, &QAction::triggered, this, &TForm1::mmOpenClick);
    connect(mmSaveAnalysis, &QAction::triggered, this, &TForm1::mmSaveAnalysisClick);
    connect(mmSaveChart5sec, &QAction::triggered, this, &TForm1::btSaveClick);

    client_ = new QWidget(this);
    setCentralWidget(client_);
    Bevel1 = new QFrame(client_);
    Bevel1->setGeometry(scaled(0, 0, 1032, 2, scale));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setLineWidth(1);

    paWork = new QWidget(client_);
    paWork->setAutoFillBackground(true);   // covers Bevel1 while shown
    auto *fill = new QVBoxLayout(client_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(paWork);

    Chart5sec = new ResultChart(paWork);
    Chart5sec->setGeometry(scaled(1, 1, 1023, 369, scale));
    connect(Chart5sec, &ResultChart::OnClickSeries, this, &TForm1::Chart5secClickSeries);
    connect(Chart5sec, &ResultChart::OnMouseMove, this, &TForm1::ChartTimeMouseMove);

    meAnalysis = new QPlainTextEdit(paWork);
    meAnalysis->setGeometry(scaled(1, 370, 1023, 360, scale));
    // Liberation Mono has the metrics of the typewriter face the text was laid out for.
    QFont typewriter(QStringLiteral("Liberation Mono"));
    typewriter.setStyleHint(QFont::TypeWriter);
    typewriter.setPixelSize(16);
    meAnalysis->setFont(typewriter);
    meAnalysis->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    meAnalysis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    createWindowMenu();
    // The restored size is where the window returns from maximised.
    resize(restoredClientSize_.width(), restoredClientSize_.height() + MainMenu1->sizeHint().height());
    decimalSeparator_ = decimalSeparatorOf(QLocale());
    KLan::Form1 = this;
    FormCreate();
}

TForm1::~TForm1()
{
    if (KLan::Form1 == this) {
        KLan::Form1 = nullptr;
        KLan::DecodeBuffer.reset();
    }
}

void TForm1::FormCreate()
{
    KLan::AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    KLan::DecodeBuffer = std::make_unique<::DecodeBuffer>();
    meAnalysis->clear();
    Chart5sec->raise();
    mmSave->setEnabled(false);
    mmOpen->setEnabled(false);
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

    // Where a title bar would show it: the program icon at the left, opening the window menu.
    windowMenuButton_ = new QToolButton(MainMenu1);
    windowMenuButton_->setIcon(windowIcon());
    windowMenuButton_->setAutoRaise(true);
    windowMenuButton_->setFocusPolicy(Qt::NoFocus);
    windowMenuButton_->setPopupMode(QToolButton::InstantPopup);
    windowMenuButton_->setMenu(windowMenu_);
    windowMenuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    MainMenu1->setCornerWidget(windowMenuButton_, Qt::TopLeftCorner);

    auto *key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(key, &QShortcut::activated, this, [this] {
        windowMenu_->popup(windowMenuButton_->mapToGlobal(QPoint(0, windowMenuButton_->height())));
    });
}

void TForm1::aboutConfirmed()
{
    mmOpen->setEnabled(true);
}

void TForm1::WMSysCommand(int command)
{
    if (command == AboutCommandId && About::AboutBox)
        About::AboutBox->show();
    switch (command) {
    case ScRestore:
        showNormal();
        break;
    case ScMinimize:
        showMinimized();
        break;
    case ScMaximize:
        // A window manager maximises no window whose size is held.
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
    OpenDialog1.title = QStringLiteral("Данные по методике \"Счет по Крепелину\"");
    OpenDialog1.fileName.clear();
    OpenDialog1.initialFolder = KLan::AppDir + QStringLiteral("Data");
    const std::optional<QString> chosen = dialogs_.openFile(this, OpenDialog1);
    if (!chosen)
        return;
    std::optional<QString> failure;
    {
        const BusyPointer busy;
        failure = showResultFile(*chosen);
    }
    if (failure)
        dialogs_.showFailure(this, windowTitle(), *failure);
}

std::optional<QString> TForm1::showResultFile(const QString &path)
{
    if (const std::optional<ReadError> failure = KLan::DecodeBuffer->load(localPath(path)))
        return readFailureText(path, *failure);
    const auto interpreted = interpretResult(KLan::DecodeBuffer->lines(), decimalSeparator_);
    if (const auto *failure = std::get_if<InterpretError>(&interpreted))
        return interpretFailureText(path, *failure);
    applyResult(std::get<ResultRecord>(interpreted));
    return std::nullopt;
}

void TForm1::applyResult(const ResultRecord &record)
{
    for (int series = 0; series < SeriesCount; ++series)
        Chart5sec->ClearPoints(SeriesIndex(series));
    KLan::ExportStem = fromWindows1251(record.exportStem);
    KLan::SubjectLine = fromWindows1251(record.subjectLine);
    QString analysis;
    for (const std::string &line : record.analysisLines)
        analysis += fromWindows1251(line) + QLatin1Char('\n');
    // Replacing the text, not appending to it, leaves the user no undo step back to the
    // previous result.
    meAnalysis->setPlainText(analysis);
    for (int series = 0; series < SeriesCount; ++series) {
        for (const ChartPoint &point : record.series[series])
            Chart5sec->AddPoint(SeriesIndex(series), point.x, point.y, fromWindows1251(point.label), point.colour);
    }
    Chart5sec->setTitleLines({fromWindows1251(record.titleLines[0]), fromWindows1251(record.titleLines[1])});
    Chart5sec->setFootLines({fromWindows1251(record.footLine)});
    mmSave->setEnabled(true);
    paWork->show();
}

void TForm1::btSaveClick()
{
    SaveDialog.filter = GifFilter;
    SaveDialog.confirmOverwrite = true;
    SaveDialog.initialFolder = KLan::AppDir + QStringLiteral("Results");
    SaveDialog.title = QStringLiteral("Запись графика динамики решений по 30 sec в gif-файл");
    SaveDialog.fileName = proposedExportName(QStringLiteral(" Krepelin.gif"));
    const std::optional<QString> chosen = dialogs_.saveFile(this, SaveDialog);
    if (!chosen)
        return;
    // The dialog asked about the name as chosen; a name it never showed is asked about here.
    const QString path = withGifExtension(*chosen);
    if (path != *chosen && QFileInfo::exists(path)
        && !dialogs_.askYesNo(this, windowTitle(), replaceAppendedQuestion(path)))
        return;
    // After every dialog, so that what the dialogs covered is drawn again before the copy.
    handleWaitingMessages();
    const QImage picture = chartPicture();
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
    SaveDialog.title = QStringLiteral("Запись результатов анализа методики Крепелина в txt.файл");
    SaveDialog.fileName = proposedExportName(QStringLiteral(" Krepelin.txt"));
    const std::optional<QString> chosen = dialogs_.saveFile(this, SaveDialog);
    if (!chosen)
        return;
    // The raw text keeps no-break spaces, which the plain text turns into spaces; its paragraph
    // and line separators are the text's own line ends, never the wrapping on screen.
    const std::variant<QByteArray, TextEncodeError> text = encodeAnalysisText(meAnalysis->document()->toRawText());
    if (const auto *failure = std::get_if<TextEncodeError>(&text)) {
        dialogs_.showFailure(this, windowTitle(), analysisTextFailureText(*chosen, *failure));
        return;
    }
    writeExport(*chosen, std::get<QByteArray>(text));
}

QString TForm1::proposedExportName(const QString &suffix) const
{
    return KLan::AppDir + QStringLiteral("Results/") + exportFileName(KLan::ExportStem, suffix);
}

QImage TForm1::chartPicture() const
{
    if (screenPixelsReadable())
        return CaptureScreenRect(QRect(Chart5sec->mapToGlobal(QPoint(0, 0)), Chart5sec->size()));
    // Only where the platform lets no program read the screen (the offscreen platform, a Wayland
    // session): the chart as it draws itself, at one picture pixel per chart pixel at any scale.
    QImage picture(Chart5sec->size(), QImage::Format_RGB32);
    Chart5sec->render(&picture);
    return picture;
}

void TForm1::writeExport(const QString &path, const QByteArray &bytes)
{
    if (const std::optional<SaveError> failure = saveFileSafely(path, bytes))
        dialogs_.showFailure(this, windowTitle(), saveFailureText(*failure));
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
    KLan::DecodeBuffer.reset();
    QMainWindow::closeEvent(event);
}

void TForm1::holdRestoredSize(bool hold)
{
    if (hold) {
        client_->setFixedSize(restoredClientSize_);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
