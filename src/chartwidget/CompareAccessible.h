// The comparison chart as assistive technology sees it: a chart named by its title, described
// by the selected point (by its foot before the first key), with one child per result named by
// its export stem and, in each, one child per interval naming its solutions and errors, lying
// where its marker lies and focused while the keys have selected it. The children are made when
// first asked for and live as long as their parent's interface.
#pragma once

class CompareChart;
class QAccessibleInterface;

// The interface of `chart`, for the charts' accessibility factory.
QAccessibleInterface *compareChartAccessible(CompareChart *chart);
