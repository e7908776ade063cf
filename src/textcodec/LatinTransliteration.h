// Text in Latin letters, for the places that keep nothing else readable: a print job's name, which
// spoolers (cups-pdf among them) turn into a file name of ASCII letters alone.
#pragma once

#include <QString>

// The text in printable ASCII: Russian letters as the Russian passport spells them (ICAO Doc 9303:
// Ж "Zh", Х "Kh", Ц "Ts", Щ "Shch", Ю "Iu", Я "Ia", Ь dropped), a capital that stands before
// another capital in capitals ("ЖУК" "ZHUK"); other characters by the ASCII of their
// compatibility decomposition ("é" "e", "№" "No"), "_" where it has none.
QString latinTransliteration(const QString &text);
