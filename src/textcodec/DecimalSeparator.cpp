/*
 * Reduces the locale's decimal point to one ASCII char: a comma stays, U+066B becomes '.'.
 */
#include "DecimalSeparator.h"

char decimalSeparatorOf(const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    return separator.size() == 1 && separator.front().unicode() < 0x80 ? char(separator.front().unicode()) : '.';
}
