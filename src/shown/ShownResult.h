// What the viewer's chart shows of an interpreted result, in the program's own texts. The viewer
// and the command-line companion both take it from here, so that what the companion draws is what
// the viewer would save; the analysis text both take from analysisTextForDisplay.
#pragma once

#include "ChartContent.h"
#include "ResultRecord.h"

// The chart as a load leaves it on a chart that was never pointed at: the record's points, title
// and foot, and the axis titles the chart starts with.
ChartContent chartContentOf(const ResultRecord &record);
