// The windows' font and the scale of their geometry. Geometry is written for a screen on which
// the window font's text is 13 pixels high; each window scales it by the running screen's ratio
// when it is created.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <cmath>

// The window font: an 11-pixel sans serif. DejaVu Sans at that size has the 13-pixel text height
// the geometry was laid out for (Liberation Sans has 12, and would shrink every window).
inline QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The analysis text area's font: Liberation Mono has the metrics of the typewriter face the text
// was laid out for.
inline QFont analysisFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    return font;
}

// The window font's text height over 13 pixels.
inline double geometryScale(const QFont &font)
{
    return QFontMetrics(font).height() / 13.0;
}

inline int scaled(int pixels, double scale)
{
    return int(std::lround(pixels * scale));
}

inline QRect scaled(int left, int top, int width, int height, double scale)
{
    return QRect(scaled(left, scale), scaled(top, scale), scaled(width, scale), scaled(height, scale));
}
