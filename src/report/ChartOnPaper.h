// The charts as they stand on a report's page: on white, laid out at the size at which their
// smallest text, the axis labels, prints at 8 points across the page's width, in Russian. The
// result chart has a key beneath it that names each line and the bars with their colours and
// patterns, which stay apart when printed in grey. The window's chart and the saved picture are
// not these: they keep the window's face.
#pragma once

#include "ChartContent.h"
#include "CompareContent.h"
#include "ReportPages.h"

// The least size of a chart's text on paper.
inline constexpr qreal ChartPaperPoints = 8;

// The left axis's title on paper, where the key says what the lines are.
inline const QString PaperLeftAxisTitle = QStringLiteral("Число решений за 30 сек");

// The key's entries, in the order of the series they name: solved, mean, mean ± 2 SD, errors.
inline const QString KeySolved = QStringLiteral("решения");
inline const QString KeyMean = QStringLiteral("среднее");
inline const QString KeyTwoDeviations = QStringLiteral("среднее ± 2 SD");
inline const QString KeyErrors = QStringLiteral("ошибки");

// The result chart with its default bottom-axis title, no foot (the page's head names the
// subject) and its key, as one block across the room's width.
PageBlock resultChartBlock(const ChartContent &content, const PageRoom &room);

// The comparison chart without its foot, as one block across the room's width.
PageBlock compareChartBlock(const CompareContent &content, const PageRoom &room);
