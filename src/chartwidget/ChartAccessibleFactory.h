// The one accessibility factory of the charts: the result chart and the comparison chart speak
// to assistive technology through the interfaces it makes. Installed once at start-up; the
// charts themselves only post events when their selection changes.
#pragma once

// Installs the factory; a second call changes nothing.
void installChartAccessibleFactory();
