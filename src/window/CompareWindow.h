// The comparison window: the chart of two to seven results of one subject, the selected point
// told under it, their table below, the two saves and printing. Modeless, it closes with Escape and lets
// itself go when closed; the main window keeps at most one.
#pragma once

#include "CompareChart.h"
#include "CompareReport.h"
#include "ExportCommands.h"
#include "ReportFieldsKeeper.h"
#include "UserDialogs.h"

#include <QWidget>

class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // The results of `files`, their mean, SD and slope written with the comparison's decimal mark;
    // none of the files is ever written over. Exports are proposed in `resultsFolder`. `dialogs`,
    // `printer` and `reportFields` (the run's, so that its dialogs remember the user's choices and
    // answers) must outlive the window.
    CompareWindow(UserDialogs &dialogs, QPrinter &printer, ReportFieldsKeeper &reportFields, const ComparedFiles &files,
                  const QString &resultsFolder, QWidget *parent = nullptr);

    const CompareReport &report() const { return report_; }

    // "Save as PDF": asks for the report's fields, then for a file, and writes the comparison report.
    void savePdf();
    // "Save as GIF": asks for a file and writes the chart, drawn, as a GIF picture.
    void saveGif();
    // "Print" (Ctrl+P): the report's fields asked for, the comparison report on paper, through the
    // system's print dialog.
    void print();
    // "Preview": the report's fields asked for, the report's pages as they would print, printable
    // from there.
    void preview();

private:
    void showSelection();
    // Asks for the report's fields and puts them on the report; false when the user cancels.
    bool askReportFields();
    // The stem the comparison's exports are named after: the first result's.
    QString proposedStem() const;
    QString proposedName(const QString &suffix);
    // The compared files, which no export writes into.
    KeptFiles comparedFiles() const;

    UserDialogs &dialogs_;
    ExportCommands exports_;
    QPrinter &printer_;
    ReportFieldsKeeper &reportFields_;
    CompareReport report_;
    QStringList inputs_;
    QString resultsFolder_;
    QString firstStem_;   // the first result's export stem, which the exports are named after
    CompareChart *chart_;
    QLabel *pointLabel_;     // the selected point, under the chart
};
