// Why QCommandLineParser refused a command line, in the programs' own words: the parser's own
// text is English.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// `arguments` (the program's name first) are walked as the parser walks them, up to the first
// that it cannot take among `options`.
QString parseFailureText(const QStringList &arguments, const QList<QCommandLineOption> &options);
