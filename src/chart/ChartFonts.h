// The result chart's three fonts. Sizes are in pixels so that the chart lays out and draws the
// same on the screen and on any image, whatever their resolution.
#pragma once

#include <QFont>

struct ChartFonts {
    QFont label;       // axis labels
    QFont title;       // title and foot lines
    QFont axisTitle;   // both axis titles, and a bar label shown in the bottom one

    static ChartFonts standard()
    {
        // Liberation Sans has the metrics of Arial, the face the chart was laid out for. Asked
        // for by its own name, it is found at once; a name that is not installed would cost the
        // font system a search for a substitute, on the first paint of every run.
        const auto arial = [](int pixels) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setStyleHint(QFont::SansSerif);
            font.setPixelSize(pixels);
            // Light hinting, as Debian's font configuration has it, asked for by name so that
            // FreeType draws the same pixels on Windows, where it would hint fully.
            font.setHintingPreference(QFont::PreferVerticalHinting);
            return font;
        };
        // 8 points at the 96 pixels per inch that the chart's geometry is given for.
        return ChartFonts{arial(11), arial(13), arial(13)};
    }
};
