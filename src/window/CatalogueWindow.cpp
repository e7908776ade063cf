/*
 * Builds the catalogue's widgets and passes rows from the reader through the model and the filter
 * to the table. openFolder starts the reader, whose rowsReady signal starts a zero-interval timer;
 * takeRows then moves a batch into the model at each turn. Folder notices and a steady timer ask
 * the reader to look again, and listed takes vanished files out of the model and puts new folders
 * under watch. The commands and the standing start from the filter's rows, so a table row goes
 * through catalogueRow before it indexes the model.
 */
#include "CatalogueWindow.h"

#include "CatalogueSummary.h"
#include "CompareCommand.h"
#include "ResultStanding.h"
#include "SaveMessages.h"
#include "WindowMetrics.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString WindowTitle = QStringLiteral("Каталог результатов");
const QString SummaryFilter = QStringLiteral("Таблица CSV (*.csv);;Книга Excel (*.xlsx)");
// The rows handed to the table at a time, the event loop turning between batches: a batch costs
// the window a moment for each row and a pass over the rows it holds (the order merges the batch
// in, the filter looks again), a few milliseconds at a hundred thousand rows.
constexpr qsizetype RowsAtOnce = 1000;
// How long the notices of one change are let settle before the folder is looked at.
constexpr int SettleMilliseconds = 300;

// Groups the digits the Russian way whatever the system's locale: 100000 becomes "100 000", with a
// no-break space.
QString countText(qsizetype count)
{
    return QLocale(QLocale::Russian).toString(count);
}

} // namespace

// The filter is built on model_ and the table shows the filter, so the model has to be constructed
// before the filter. The signals are connected before the first sort at the end, which is why that
// sort already reaches the "by subject" box.
CatalogueWindow::CatalogueWindow(UserDialogs &dialogs, char decimalSeparator, const QString &resultsFolder,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window)
    , dialogs_(dialogs)
    , exports_(dialogs, *this)
    , decimalSeparator_(decimalSeparator)
    , resultsFolder_(resultsFolder)
    , filter_(model_)
    , reader_(decimalSeparator)
{
    setWindowTitle(WindowTitle);
    setFont(windowFont());
    // One separator serves the reader, the model and the saved summary.
    model_.setDecimal(QChar::fromLatin1(decimalSeparator));

    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("folderLabel"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *folderButton = new QPushButton(QStringLiteral("&Папка..."), this);
    folderButton->setObjectName(QStringLiteral("folderButton"));
    filterEdit_ = new QLineEdit(this);
    filterEdit_->setObjectName(QStringLiteral("filterEdit"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->setPlaceholderText(QStringLiteral("испытуемый, основа имени или имя файла"));
    auto *filterLabel = new QLabel(QStringLiteral("&Найти:"), this);
    filterLabel->setBuddy(filterEdit_);
    bySubject_ = new QCheckBox(QStringLiteral("По &испытуемым"), this);
    bySubject_->setObjectName(QStringLiteral("bySubject"));
    bySubject_->setToolTip(QStringLiteral("Результаты каждого испытуемого вместе, по порядку времени"));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(QStringLiteral("Результаты папки"));
    // The table sees the filter, not the model: its indexes are the filter's, in the order shown,
    // and cannot be used on model_ directly.
    table_->setModel(&filter_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking its cells; the tab order set
    // below depends on it.
    table_->setTabKeyNavigation(false);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One height for all rows, so the view need not measure each of them: a font 15 pixels high
    // gives rows of 21.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionsMovable(false);
    table_->horizontalHeader()->setHighlightSections(false);
    const QFontMetrics metrics = table_->fontMetrics();
    // Sizes a column by a sample of its text and 16 pixels to spare: a sample 120 pixels wide
    // gives 136. The font must be set before this, as the metrics are the table's own.
    const auto width = [&](CatalogueColumn column, const QString &sample) {
        table_->setColumnWidth(int(column), metrics.horizontalAdvance(sample) + 16);
    };
    width(CatalogueColumn::SubjectLine, QStringLiteral("Испытуемый: код П-0412, мужчина, 34 года"));
    width(CatalogueColumn::ExportStem, QStringLiteral("P0412_2026-12-01"));
    width(CatalogueColumn::File, QStringLiteral("П-0412/P0412_2027-01-12.krp"));
    width(CatalogueColumn::Date, QStringLiteral("01.12.2026 10:15"));
    // The columns from TotalSolved up to, but not including, Status share one width. The loop
    // relies on their values following each other in the enum, so a column put between them gets
    // this width too.
    for (int column = int(CatalogueColumn::TotalSolved); column < int(CatalogueColumn::Status); ++column)
        table_->setColumnWidth(column, metrics.horizontalAdvance(QStringLiteral("Наибольшее")) + 16);

    standing_ = new QLabel(this);
    standing_->setObjectName(QStringLiteral("standing"));
    standing_->setWordWrap(true);
    progressLabel_ = new QLabel(this);
    progressLabel_->setObjectName(QStringLiteral("progress"));
    stopButton_ = new QPushButton(QStringLiteral("&Остановить"), this);
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    // Enabled by openFolder and disabled again when the reader reports that it has finished.
    stopButton_->setEnabled(false);
    auto *showButton = new QPushButton(QStringLiteral("По&казать"), this);
    showButton->setObjectName(QStringLiteral("showButton"));
    showButton->setToolTip(QStringLiteral("Показать результат в главном окне (Enter)"));
    auto *compareButton = new QPushButton(QStringLiteral("&Сравнить"), this);
    compareButton->setObjectName(QStringLiteral("compareButton"));
    compareButton->setToolTip(QStringLiteral("Сравнить выбранные результаты, от 2 до 7 (Ctrl+R)"));
    auto *saveButton = new QPushButton(QStringLiteral("Со&хранить как сводку..."), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setToolTip(QStringLiteral("Показанные строки как сводная таблица, CSV или Excel (Ctrl+S)"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Папка:"), this));
    top->addWidget(folderLabel_, 1);
    top->addWidget(folderButton);
    auto *find = new QHBoxLayout;
    find->addWidget(filterLabel);
    find->addWidget(filterEdit_, 1);
    find->addWidget(bySubject_);
    auto *reading = new QHBoxLayout;
    reading->addWidget(progressLabel_, 1);
    reading->addWidget(stopButton_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(showButton);
    buttons->addWidget(compareButton);
    buttons->addWidget(saveButton);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(find);
    column->addWidget(table_, 1);
    column->addWidget(standing_);
    column->addLayout(reading);
    column->addLayout(buttons);
    // The folder button stands at the top but comes late in the chain, so that Tab leads from the
    // filter to the rows and then to the commands on them.
    setTabOrder(filterEdit_, bySubject_);
    setTabOrder(bySubject_, table_);
    setTabOrder(table_, showButton);
    setTabOrder(showButton, compareButton);
    setTabOrder(compareButton, saveButton);
    setTabOrder(saveButton, folderButton);
    setTabOrder(folderButton, stopButton_);
    resize(scaled(1000, geometryScale(font())), scaled(560, geometryScale(font())));

    connect(folderButton, &QPushButton::clicked, this, &CatalogueWindow::chooseFolder);
    connect(stopButton_, &QPushButton::clicked, this, &CatalogueWindow::stopReading);
    connect(showButton, &QPushButton::clicked, this, &CatalogueWindow::showCurrent);
    connect(compareButton, &QPushButton::clicked, this, &CatalogueWindow::compareChosen);
    connect(saveButton, &QPushButton::clicked, this, &CatalogueWindow::saveShown);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, &CatalogueWindow::chooseFolder);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &CatalogueWindow::saveShown);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
            &CatalogueWindow::compareChosen);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        filterEdit_->setFocus(Qt::ShortcutFocusReason);
        filterEdit_->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Enter in the filter goes to the rows found.
    connect(filterEdit_, &QLineEdit::returnPressed, this, [this] {
        // A current row that outlived the filtering is kept; only without one does the first row
        // found become current, and with no rows found just the focus moves.
        table_->setFocus(Qt::OtherFocusReason);
        if (!table_->currentIndex().isValid() && filter_.rowCount() > 0)
            table_->setCurrentIndex(filter_.index(0, 0));
    });
    // Spaces around the text do not count: " P0412 " finds what "P0412" does. The shown count and
    // the chosen result's place both depend on the rows let through, so both are worked out again.
    connect(filterEdit_, &QLineEdit::textChanged, this, [this](const QString &text) {
        filter_.setText(text.trimmed());
        showProgress();
        showStanding();
    });
    connect(bySubject_, &QCheckBox::toggled, this, &CatalogueWindow::setBySubject);
    // Keeps the box in step with a sort made by a click on the header. The blocker breaks a loop:
    // a click on the date column unchecks the box, and without the blocker its toggled signal
    // would call setBySubject(false) and sort by file, undoing the user's choice.
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int section, Qt::SortOrder) {
        const QSignalBlocker quiet(bySubject_);
        bySubject_->setChecked(section == int(CatalogueColumn::SubjectLine));
    });
    // Enter and a double click both activate a row.
    connect(table_, &QAbstractItemView::activated, this, &CatalogueWindow::showCurrent);
    // The selection model is the one that setModel created above; giving the table another model
    // would replace it and leave this connection behind on the old one.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CatalogueWindow::showStanding);

    // Rows are taken on a timer's turn, one batch at a turn: a turn of the event loop never takes
    // two batches, whatever else comes due in it.
    takeRows_.setSingleShot(true);
    takeRows_.setInterval(0);
    connect(&takeRows_, &QTimer::timeout, this, &CatalogueWindow::takeRows);
    connect(&reader_, &CatalogueReader::rowsReady, &takeRows_, qOverload<>(&QTimer::start));
    connect(&reader_, &CatalogueReader::listed, this, &CatalogueWindow::listed);
    connect(&reader_, &CatalogueReader::progress, this, [this](qsizetype done, qsizetype total) {
        // A look again that finds nothing new says nothing.
        if (total == 0)
            return;
        progress_ = QStringLiteral("Читаются файлы: %1 из %2").arg(countText(done), countText(total));
        showProgress();
    });
    // After a stop the line says so; after a full reading only the file count remains. takeRows
    // does not touch the standing, so the chosen result's place is worked out again here.
    connect(&reader_, &CatalogueReader::finished, this, [this](bool stopped) {
        stopButton_->setEnabled(false);
        progress_ = stopped ? QStringLiteral("Чтение остановлено") : QString();
        showProgress();
        showStanding();
    });
    // Single shot, and started anew by each notice, so it fires only once the notices have been
    // quiet for the whole interval.
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &CatalogueWindow::folderChanged);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // The set is copied and emptied before the reader is asked, so a notice that comes later
        // starts a new set rather than being cleared with this one.
        const QStringList folders(changedFolders_.cbegin(), changedFolders_.cend());
        changedFolders_.clear();
        reader_.lookAgain(folders);
    });
    // Only the interval is set here; openFolder starts the timer. A tick that falls during a
    // reading is skipped, and the next one tries again.
    steadyLook_.setInterval(SteadyLookMilliseconds);
    connect(&steadyLook_, &QTimer::timeout, this, [this] {
        if (!reader_.isReading())
            reader_.lookAgain({model_.folder()});
    });

    // The sort comes before the box. If the header's signal has already checked the box,
    // setChecked changes nothing; if not, toggled merely asks for the same sort again.
    setBySubject(true);
    bySubject_->setChecked(true);
    filterEdit_->setFocus(Qt::OtherFocusReason);
}

// What belongs to the former folder, its watches, noticed changes and rows, is dropped before the
// new folder is read. The new watches are not set here but in listed, once the reader has found
// the folders.
void CatalogueWindow::openFolder(const QString &folder)
{
    // Gives one absolute spelling without dots or a trailing slash: "data/../results/" asked for
    // from /home/u becomes "/home/u/results". The model, the label and the reader all get this
    // form.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Asked first because QFileSystemWatcher prints a warning when given an empty list to remove.
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    changedFolders_.clear();
    model_.clear();
    model_.setFolder(clean);
    folderLabel_->setText(QDir::toNativeSeparators(clean));
    if (!QFileInfo(clean).isDir()) {
        progress_ = QStringLiteral("Папки \"%1\" нет.").arg(QDir::toNativeSeparators(clean));
        showProgress();
        return;
    }
    progress_ = QStringLiteral("Ищутся файлы...");
    stopButton_->setEnabled(true);
    reader_.readFolder(clean);
    // Starts the interval afresh, and also brings the steady look back after stopReading has
    // stopped it.
    steadyLook_.start();
    showProgress();
}

// The dialog begins at the folder now shown; when it is cancelled the catalogue stays as it is.
void CatalogueWindow::chooseFolder()
{
    OpenDialogSettings settings;
    settings.title = QStringLiteral("Папка с результатами по методике \"Счет по Крепелину\"");
    settings.initialFolder = model_.folder();
    if (const std::optional<QString> chosen = dialogs_.openFolder(this, settings))
        openFolder(*chosen);
}

// The steady look has to stop together with the reader: otherwise its next tick would find the
// reader idle and set it to work again. Only openFolder starts it once more. Rows already read are
// still taken into the table.
void CatalogueWindow::stopReading()
{
    reader_.stop();
    steadyLook_.stop();
}

// Moves one batch and comes back for the rest: 2500 waiting rows go in as 1000, 1000 and 500 over
// three turns. The timer is single shot, so it must be started again while rows are left;
// rowsReady starts the same timer, which never leaves two turns pending at once.
void CatalogueWindow::takeRows()
{
    model_.addRows(reader_.takeRows(RowsAtOnce));
    showProgress();
    // The next batch once the window has answered what came meanwhile (a timer's turn: a posted
    // call would come before the input and the timers waiting).
    if (reader_.hasRows())
        takeRows_.start();
}

// Called when the reader has listed the files, before the first of the `total` files is counted as
// read. With a total of 0 the progress text is left alone, so a look that finds nothing new does
// not flicker.
void CatalogueWindow::listed(qsizetype total, const QStringList &gone, const QStringList &folders)
{
    model_.removeFiles(gone);
    // Folders found since are followed too; those gone are dropped by the watcher itself.
    QStringList added;
    // Only folders not yet watched are added. The comparison is by text, so it holds as long as
    // the reader spells a folder the same way each time. An empty list is not passed on, as the
    // watcher would print a warning.
    const QStringList watched = watcher_.directories();
    for (const QString &folder : folders) {
        if (!watched.contains(folder))
            added += folder;
    }
    if (!added.isEmpty())
        watcher_.addPaths(added);
    if (total > 0)
        progress_ = QStringLiteral("Читаются файлы: 0 из %1").arg(countText(total));
    showProgress();
}

// The set keeps a folder once however often it is reported, and start() sets the wait back to its
// beginning: notices at 0, 100 and 200 milliseconds lead to one look at 500.
void CatalogueWindow::folderChanged(const QString &folder)
{
    changedFolders_.insert(folder);
    settle_.start();
}

// The form is chosen by comparing the two counts, not by the filter's text. With 1200 files and 35
// let through it says 35 of 1200; a filter that hides none gives the plain count. What the reading
// has come to follows after a full stop, if there is anything to say.
void CatalogueWindow::showProgress()
{
    QString text = filter_.rowCount() == model_.rowCount()
                       ? QStringLiteral("Файлов в каталоге: %1").arg(countText(model_.rowCount()))
                       : QStringLiteral("Показано %1 из %2").arg(countText(filter_.rowCount()), countText(model_.rowCount()));
    if (!progress_.isEmpty())
        text += QStringLiteral(". ") + progress_;
    progressLabel_->setText(text);
}

// The rows in the order and selection of the table. The pointers lead into the model, so they are
// to be used at once and not held over a turn of the event loop, where takeRows or listed may
// change the rows.
std::vector<const CatalogueRow *> CatalogueWindow::shownRows() const
{
    std::vector<const CatalogueRow *> rows;
    rows.reserve(std::size_t(filter_.rowCount()));
    for (int row = 0; row < filter_.rowCount(); ++row)
        rows.push_back(&model_.row(filter_.catalogueRow(row)));
    return rows;
}

// The place is reckoned among the rows shown, so the same result may stand differently under
// another filter. A row for which there is no standing shows its failure text instead.
void CatalogueWindow::showStanding()
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) {
        standing_->setText(QStringLiteral("Выберите строку, чтобы увидеть место результата среди показанных."));
        return;
    }
    const CatalogueRow &chosen = model_.row(filter_.catalogueRow(current.row()));
    const std::optional<ResultStanding> standing = standingOf(shownRows(), chosen);
    standing_->setText(standing ? standingText(*standing) : chosen.failure);
}

// Sorts through the table rather than the filter, so that the header's arrow moves too and its
// signal sets the box. Without grouping by subject the order is by file.
void CatalogueWindow::setBySubject(bool bySubject)
{
    if (bySubject)
        table_->sortByColumn(int(CatalogueColumn::SubjectLine), Qt::AscendingOrder);
    else
        table_->sortByColumn(int(CatalogueColumn::File), Qt::AscendingOrder);
}

void CatalogueWindow::showCurrent()
{
    const QModelIndex current = table_->currentIndex();
    if (current.isValid())
        emit showAsked(model_.row(filter_.catalogueRow(current.row())).path);
}

// The selection comes in no order to rely on, so it is sorted by table row: rows picked as 7, 2, 5
// are sent as 2, 5, 7. The order matters to a comparison, which names its exports after its first
// result.
void CatalogueWindow::compareChosen()
{
    QModelIndexList chosen = table_->selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    // The count is checked here, before the signal, so that the message can also tell how to
    // select several rows.
    if (const std::optional<QString> problem = compareCountProblem(chosen.size())) {
        exports_.tellFailure(*problem + QStringLiteral(" Выберите строки с Ctrl или Shift (Shift+стрелки, Ctrl+пробел)."));
        return;
    }
    QStringList paths;
    for (const QModelIndex &index : chosen)
        paths += model_.row(filter_.catalogueRow(index.row())).path;
    emit compareAsked(paths);
}

// Asks for the path, checks it and writes; a cancelled dialog ends it without a word, and only
// failures are reported. The proposed file lies in the results folder, not in the folder being
// shown.
void CatalogueWindow::saveShown()
{
    const QString proposed = QDir(resultsFolder_).filePath(QStringLiteral("summary.csv"));
    const std::optional<QString> chosen =
        exports_.askPath(QStringLiteral("Запись показанных результатов как сводной таблицы"), proposed, SummaryFilter);
    if (!chosen)
        return;
    // Collected after the dialog has closed: while it was open the event loop ran, and takeRows or
    // listed could have changed the rows behind the pointers.
    const std::vector<const CatalogueRow *> rows = shownRows();
    // Every file of the model is listed, not just the rows shown, so that the summary is also
    // refused the name of a result the filter hides.
    KeptFiles catalogued{{}, KeptFileRole::Catalogued};
    for (int row = 0; row < model_.rowCount(); ++row)
        catalogued.paths += model_.row(row).path;
    if (const std::optional<QString> problem = keptFileProblem(*chosen, catalogued)) {
        exports_.tellFailure(*problem);
        return;
    }
    if (const std::optional<SaveError> failure = writeCatalogueSummary(*chosen, rows, QChar::fromLatin1(decimalSeparator_)))
        exports_.tellFailure(saveFailureText(*failure));
}
