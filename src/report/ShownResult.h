// What the viewer shows of an interpreted result, in the program's own texts: the analysis text
// and the chart's content. The viewer and the command-line companion both take them from here, so
// that what the companion writes is what the viewer would save.
#pragma once

#include "ChartContent.h"
#include "ResultRecord.h"

#include <QString>

// The analysis text as a load puts it into the text area: every line followed by a line break.
QString analysisTextOf(const ResultRecord &record);

// The chart as a load leaves it on a chart that was never pointed at: the record's points, title
// and foot, and the axis titles the chart starts with.
ChartContent chartContentOf(const ResultRecord &record);
