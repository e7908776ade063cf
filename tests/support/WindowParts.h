// The parts of the windows that tests look at, found by their object names: the windows keep
// their widgets to themselves.
#pragma once

#include "AboutWindow.h"
#include "CompareWindow.h"
#include "MainWindow.h"
#include "ResultChart.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

// The child `name` of `window`, of type `Part`; a test without it cannot go on.
template <class Part>
Part *partOf(const QWidget &window, const char *name)
{
    Part *part = window.findChild<Part *>(QString::fromLatin1(name));
    if (!part)
        qFatal("%s has no part %s", window.metaObject()->className(), name);
    return part;
}

inline ResultChart *chartOf(const MainWindow &window) { return partOf<ResultChart>(window, "chart"); }
inline QPlainTextEdit *analysisTextOf(const MainWindow &window) { return partOf<QPlainTextEdit>(window, "analysisText"); }
inline QWidget *workPanelOf(const MainWindow &window) { return partOf<QWidget>(window, "workPanel"); }
inline QPushButton *okButtonOf(const AboutWindow &window) { return partOf<QPushButton>(window, "okButton"); }

inline CompareChart *chartOf(const CompareWindow &window) { return partOf<CompareChart>(window, "chart"); }
