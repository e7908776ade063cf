/*
 * Shows one comparison and exports it. The report is made once, in the constructor, and feeds the
 * chart, the table and the exports; only its fields change later, when a PDF, a print or a preview
 * asks for them. An export hands its content to the shared export commands together with the paths
 * of the compared files, under a name made from the first result's stem.
 */
#include "CompareWindow.h"

#include "ExportNames.h"
#include "ExportProposal.h"
#include "WindowMetrics.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace {

const QString WindowTitle = QStringLiteral("Сравнение результатов");
const QString PdfFilter = QStringLiteral("PDF Files (*.pdf) (*.pdf)");

// Fills a table that is exactly as high as its rows. The order of the sizing steps matters: the
// columns are fitted to their text, then the first is stretched, then the rows are fitted, and
// only then can their heights be added up.
QTableWidget *tableOf(const CompareReport &report, QWidget *parent)
{
    auto *table = new QTableWidget(int(report.tableRows.size()), int(report.tableHeader.size()), parent);
    // Each header word on a line of its own keeps the columns as narrow as their figures.
    QStringList header = report.tableHeader;
    for (QString &title : header)
        title.replace(u' ', u'\n');
    table->setHorizontalHeaderLabels(header);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setAccessibleName(QStringLiteral("Таблица сравнения"));
    for (int row = 0; row < int(report.tableRows.size()); ++row) {
        const QStringList &cells = report.tableRows[std::size_t(row)];
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // The first column holds words and is aligned left; the figures after it are aligned
            // right so that their digits line up.
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes it.
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->resizeRowsToContents();
    // Every row shows without scrolling.
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    // With a header of 40 pixels, a frame of 1 and five rows of 24 this is 40 + 2 + 120 = 162.
    table->setFixedHeight(height);
    return table;
}

} // namespace

// `files` is a local variable of compareFiles and lasts only through this constructor, so later
// methods work from the members set from it here. Without any results the stem is empty instead of
// being read from a missing first element.
CompareWindow::CompareWindow(UserDialogs &dialogs, QPrinter &printer, ReportFieldsKeeper &reportFields,
                             const ComparedFiles &files, const QString &resultsFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , dialogs_(dialogs)
    , exports_(dialogs, *this)
    , printer_(printer)
    , reportFields_(reportFields)
    , report_(compareReportOf(files.results, CompareDecimalMark))
    , inputs_(files.paths)
    , resultsFolder_(resultsFolder)
    , firstStem_(files.results.empty() ? QString() : files.results.front().figures.exportStem)
{
    // Closing deletes the window, so it must be created with new and not used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle);
    setFont(windowFont());

    chart_ = new CompareChart(this);
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setContent(report_.chart);
    pointLabel_ = new QLabel(this);
    pointLabel_->setObjectName(QStringLiteral("pointLabel"));
    pointLabel_->setContentsMargins(4, 2, 4, 2);
    pointLabel_->setText(QStringLiteral("Стрелки влево и вправо: интервалы, вверх и вниз: результаты"));
    QTableWidget *table = tableOf(report_, this);
    table->setObjectName(QStringLiteral("table"));
    // Results of different subjects are compared only with a word that says so, first of all.
    auto *subjectsNotice = new QLabel(this);
    subjectsNotice->setObjectName(QStringLiteral("subjectsNotice"));
    subjectsNotice->setContentsMargins(4, 4, 4, 4);
    subjectsNotice->setWordWrap(true);
    // The label reads this as rich text, so the subject lines are escaped: a "<" in one would
    // otherwise be taken for a tag. Both places are filled by a single arg call, so a "%1" inside
    // a subject line stays as it is.
    subjectsNotice->setText(QStringLiteral("<b>%1:</b> %2")
                                .arg(DifferentSubjectsNotice, subjectLinesOf(files.results).join(QStringLiteral("; ")).toHtmlEscaped()));
    subjectsNotice->setAccessibleName(DifferentSubjectsNotice);
    // A hidden label takes no room in the layout, so for a single subject the chart moves up to
    // the top.
    subjectsNotice->setVisible(differentSubjects(files.results));
    auto *basis = new QLabel(report_.changesFrom, this);
    basis->setObjectName(QStringLiteral("basisLabel"));
    basis->setContentsMargins(4, 2, 4, 2);
    basis->setWordWrap(true);
    // Makes a button whose click calls the given method of this window; the object name must be
    // Latin-1.
    const auto button = [this](const QString &text, const char *name, void (CompareWindow::*command)()) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, command);
        return button;
    };
    QPushButton *savePdfButton = button(QStringLiteral("Сохранить в &PDF..."), "savePdfButton", &CompareWindow::savePdf);
    QPushButton *saveGifButton = button(QStringLiteral("Сохранить в &GIF..."), "saveGifButton", &CompareWindow::saveGif);
    // The Latin access keys stay as they were, Alt+R and Alt+V, for whatever keyboard layout is
    // on; Ctrl+P prints as in the main window.
    QPushButton *printButton = button(QStringLiteral("Печать... (&R)"), "printButton", &CompareWindow::print);
    QPushButton *previewButton = button(QStringLiteral("Просмотр печати (&V)"), "previewButton", &CompareWindow::preview);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &CompareWindow::print);
    connect(chart_, &CompareChart::selectionChanged, this, &CompareWindow::showSelection);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(savePdfButton);
    buttons->addWidget(saveGifButton);
    buttons->addWidget(printButton);
    buttons->addWidget(previewButton);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 6);
    column->addWidget(subjectsNotice);
    column->addWidget(chart_);
    column->addWidget(pointLabel_);
    column->addWidget(table);
    column->addWidget(basis);
    column->addLayout(buttons);
    // The window keeps to the size its contents ask for and cannot be resized by the user; with
    // the table's fixed height this keeps every row in view.
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(chart_, table);
    setTabOrder(table, savePdfButton);
    setTabOrder(savePdfButton, saveGifButton);
    setTabOrder(saveGifButton, printButton);
    setTabOrder(printButton, previewButton);
    // The chart has the focus from the start, so the arrow keys named in the label work at once.
    chart_->setFocus(Qt::OtherFocusReason);
}

// The first selection replaces the hint about the arrow keys.
void CompareWindow::showSelection()
{
    pointLabel_->setText(chart_->selectedText());
}

// The one source of the stem for the PDF, the GIF and the print paths; it depends on which file
// was given first.
QString CompareWindow::proposedStem() const
{
    return firstStem_;
}

QString CompareWindow::proposedName(const QString &suffix)
{
    return exports_.proposedPath(resultsFolder_, proposedStem(), suffix);
}

// False means that the user gave up: the caller stops and the report keeps its former fields. It
// has to run before the report is made into a document, since the document is built from report_
// as it stands at that moment.
bool CompareWindow::askReportFields()
{
    if (!reportFields_.ask(dialogs_, this))
        return false;
    report_.fields = reportFields_.fields();
    return true;
}

// Two questions come before any work, the fields and then the path, and giving up either writes
// nothing. Fields accepted before a cancelled path stay in the report.
void CompareWindow::savePdf()
{
    if (!askReportFields())
        return;
    const std::optional<QString> chosen = exports_.askPath(QStringLiteral("Запись сравнения результатов в pdf-файл"),
                                                           proposedName(ComparePdfSuffix), PdfFilter);
    if (!chosen)
        return;
    exports_.write(*chosen, comparePdf(report_), comparedFiles());
}

// No file is asked for here, so the PDF path passed along is built from the results folder and the
// stem without a dialog.
void CompareWindow::print()
{
    if (!askReportFields())
        return;
    exports_.print(printer_, compareDocument(report_), comparedFiles(),
                   exportPathUnasked(resultsFolder_, proposedStem(), ComparePdfSuffix));
}

// Takes the same document and path as print, so the preview shows what would be printed.
void CompareWindow::preview()
{
    if (!askReportFields())
        return;
    exports_.preview(printer_, compareDocument(report_), comparedFiles(),
                     exportPathUnasked(resultsFolder_, proposedStem(), ComparePdfSuffix));
}

// The report's fields are not asked for, as the picture is made from the chart's content alone.
void CompareWindow::saveGif()
{
    const std::optional<QString> path = exports_.askGifPath(QStringLiteral("Запись графика сравнения результатов в gif-файл"),
                                                            proposedName(CompareGifSuffix));
    if (!path)
        return;
    exports_.writeGif(*path, compareChartPicture(report_.chart), comparedFiles());
}

// Goes with each export, so that the export commands know which files are this comparison's own
// sources.
KeptFiles CompareWindow::comparedFiles() const
{
    return KeptFiles{inputs_, KeptFileRole::Compared};
}
