// The fonts the windows, the chart and the report are laid out for (Liberation Sans and Mono,
// DejaVu Sans), shipped with the Windows build in the fonts folder beside the program: Windows
// has none of them, and the companion's offscreen platform there knows no system fonts at all.
#pragma once

// Adds every font file in the fonts folder beside the program to the application's fonts.
// Needs a QGuiApplication.
void addBundledFonts();
