#include "CompareWindow.h"

#include "ExportNames.h"
#include "ExportProposal.h"
#include "GifWriter.h"
#include "Printing.h"
#include "PopularityPalette.h"
#include "SafeSave.h"
#include "SaveMessages.h"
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
const QString GifFilter = QStringLiteral("GIF Files (*.gif) (*.GIF)");
// The comparison's report, as "Save as PDF" proposes it and "Print to file" too.
const QString PdfSuffix = QStringLiteral(" Krepelin compare.pdf");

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
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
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
    table->setFixedHeight(height);
    return table;
}

} // namespace

CompareWindow::CompareWindow(UserDialogs &dialogs, QPrinter &printer, const ComparedFiles &files, QChar decimal,
                             const QString &resultsFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , dialogs_(dialogs)
    , printer_(printer)
    , report_(compareReportOf(files.results, decimal))
    , inputs_(files.paths)
    , resultsFolder_(resultsFolder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle);
    setFont(windowFont());

    chart = new CompareChart(this);
    chart->setContent(report_.chart);
    pointLabel = new QLabel(this);
    pointLabel->setContentsMargins(4, 2, 4, 2);
    pointLabel->setText(QStringLiteral("Стрелки влево и вправо: интервалы, вверх и вниз: результаты"));
    table = tableOf(report_, this);
    savePdfButton = new QPushButton(QStringLiteral("Save as &PDF"), this);
    saveGifButton = new QPushButton(QStringLiteral("Save as &GIF"), this);
    connect(savePdfButton, &QPushButton::clicked, this, &CompareWindow::savePdfClick);
    connect(saveGifButton, &QPushButton::clicked, this, &CompareWindow::saveGifClick);
    // "&Print" would take Alt+P from "Save as PDF"; Ctrl+P prints as in the main window.
    printButton = new QPushButton(QStringLiteral("P&rint..."), this);
    previewButton = new QPushButton(QStringLiteral("Pre&view"), this);
    connect(printButton, &QPushButton::clicked, this, &CompareWindow::printClick);
    connect(previewButton, &QPushButton::clicked, this, &CompareWindow::previewClick);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &CompareWindow::printClick);
    connect(chart, &CompareChart::selectionChanged, this, &CompareWindow::showSelection);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(savePdfButton);
    buttons->addWidget(saveGifButton);
    buttons->addWidget(printButton);
    buttons->addWidget(previewButton);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 6);
    column->addWidget(chart);
    column->addWidget(pointLabel);
    column->addWidget(table);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(chart, table);
    setTabOrder(table, savePdfButton);
    setTabOrder(savePdfButton, saveGifButton);
    setTabOrder(saveGifButton, printButton);
    setTabOrder(printButton, previewButton);
    chart->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::showSelection()
{
    pointLabel->setText(chart->selectedText());
}

QString CompareWindow::proposedStem() const
{
    return report_.chart.results.empty() ? QString() : report_.chart.results.front().name;
}

QString CompareWindow::proposedName(const QString &suffix)
{
    return proposedExportPath(dialogs_, this, WindowTitle, resultsFolder_, proposedStem(), suffix);
}

void CompareWindow::savePdfClick()
{
    saveDialog_.filter = PdfFilter;
    const std::optional<QString> chosen = askExportPath(dialogs_, this, saveDialog_,
                                                        QStringLiteral("Запись сравнения результатов в pdf-файл"),
                                                        proposedName(PdfSuffix), true);
    if (!chosen)
        return;
    writeExport(*chosen, comparePdf(report_));
}

void CompareWindow::printClick()
{
    printDocument(this, dialogs_, printer_, compareDocument(report_),
                  exportPathUnasked(resultsFolder_, proposedStem(), PdfSuffix));
}

void CompareWindow::previewClick()
{
    previewDocument(this, dialogs_, printer_, compareDocument(report_),
                    exportPathUnasked(resultsFolder_, proposedStem(), PdfSuffix));
}

void CompareWindow::saveGifClick()
{
    saveDialog_.filter = GifFilter;
    const std::optional<QString> chosen = askExportPath(dialogs_, this, saveDialog_,
                                                        QStringLiteral("Запись графика сравнения результатов в gif-файл"),
                                                        proposedName(QStringLiteral(" Krepelin compare.gif")), true);
    if (!chosen)
        return;
    const std::optional<QString> gifPath = gifPathFor(dialogs_, this, WindowTitle, *chosen);
    if (!gifPath)
        return;
    const QString &path = *gifPath;
    const std::variant<QByteArray, GifError> gif = encodeGif(indexByPopularity(compareChartPicture(report_.chart)));
    if (const auto *failure = std::get_if<GifError>(&gif)) {
        dialogs_.showFailure(this, WindowTitle, gifFailureText(path, *failure));
        return;
    }
    writeExport(path, std::get<QByteArray>(gif));
}

void CompareWindow::writeExport(const QString &path, const QByteArray &bytes)
{
    if (const std::optional<QString> problem = inputOverwriteProblem(inputs_, path)) {
        dialogs_.showFailure(this, WindowTitle, *problem);
        return;
    }
    if (const std::optional<SaveError> failure = saveFileSafely(path, bytes))
        dialogs_.showFailure(this, WindowTitle, saveFailureText(*failure));
}
