// What one run of the command-line companion is asked to do, as its command line says it.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

struct ExportOptions {
    QStringList paths;          // result files and folders, in the order given
    bool recursive = false;     // folders with their subfolders
    QString outputFolder;
    int jobs = 1;               // files worked on at once
    bool pdf = false;
    QString summaryPath;
    QChar separator = u';';
    QChar decimal = u'.';
    bool overwrite = false;
    bool quiet = false;
    QString comparePath;        // the comparison report of the files instead of their outputs; empty for none
};
