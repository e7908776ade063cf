// The comparison window: the chart of two to seven results of one subject, the selected point
// told under it, their table below, the two saves and printing. Modeless, it closes with Escape and lets
// itself go when closed; the main window keeps at most one.
#pragma once

#include "CompareChart.h"
#include "CompareReport.h"
#include "DialogSettings.h"
#include "UserDialogs.h"

#include <QWidget>

class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // The results of `files`, their mean, SD and slope written with `decimal`; none of the files
    // is ever written over. Exports are proposed in `resultsFolder`. `dialogs` and `printer` (the
    // run's, so that its dialogs remember the user's choices) must outlive the window.
    CompareWindow(UserDialogs &dialogs, QPrinter &printer, const ComparedFiles &files, QChar decimal,
                  const QString &resultsFolder, QWidget *parent = nullptr);

    CompareChart *chart;
    QLabel *pointLabel;     // the selected point, under the chart
    QTableWidget *table;
    QPushButton *savePdfButton;
    QPushButton *saveGifButton;
    QPushButton *printButton;
    QPushButton *previewButton;

    const CompareReport &report() const { return report_; }

    // "Save as PDF": asks for a file and writes the comparison report.
    void savePdfClick();
    // "Save as GIF": asks for a file and writes the chart, drawn, as a GIF picture.
    void saveGifClick();
    // "Print" (Ctrl+P): the comparison report on paper, through the system's print dialog.
    void printClick();
    // "Preview": the report's pages as they would print, printable from there.
    void previewClick();

private:
    void showSelection();
    // The stem the comparison's exports are named after: the first result's.
    QString proposedStem() const;
    QString proposedName(const QString &suffix);
    void writeExport(const QString &path, const QByteArray &bytes);

    UserDialogs &dialogs_;
    QPrinter &printer_;
    CompareReport report_;
    QStringList inputs_;
    QString resultsFolder_;
    SaveDialogSettings saveDialog_;
};
