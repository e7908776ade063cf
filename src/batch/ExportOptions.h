// What one run of the command-line companion is asked to do, as its command line says it.
#pragma once

#include "CompareReport.h"
#include "ReportFields.h"

#include <QChar>
#include <QString>
#include <QStringList>

enum class SummaryFormat { Csv, Xlsx };

struct ExportOptions {
    QStringList paths;          // result files and folders, in the order given
    bool recursive = false;     // folders with their subfolders
    QString outputFolder;
    int jobs = 1;               // files worked on at once
    bool pdf = false;
    QString summaryPath;
    SummaryFormat summaryFormat = SummaryFormat::Csv;
    QChar separator = u';';     // of the CSV's columns
    QChar decimal = u'.';       // of the CSV's numbers
    QChar compareDecimal = CompareDecimalMark;   // of the comparison's numbers: the results' own unless --decimal is given
    bool overwrite = false;
    bool quiet = false;
    QString comparePath;        // the comparison report of the files instead of their outputs; empty for none
    ReportFields reportFields;  // on every report, the comparison's too
};
