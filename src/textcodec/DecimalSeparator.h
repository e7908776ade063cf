// The decimal separator that numbers in result files are read with: the user's.
#pragma once

#include <QLocale>

// The locale's decimal separator; one that is not a single plain character cannot stand in a
// result file, so the point stands in for it.
char decimalSeparatorOf(const QLocale &locale);
