/*
 * Lays the chart out and paints it through a given painter or, likewise, over a picture.
 */
#include "ChartDrawing.h"

#include "ChartFonts.h"
#include "ChartPainter.h"

#include <QGuiApplication>
#include <QPainter>

void paintChartAlone(QPainter &painter, const ChartContent &content)
{
    const ChartFonts fonts = ChartFonts::standard();
    paintChart(painter, content, layOutChart(content, ChartSize, fonts), fonts, QGuiApplication::palette(), NoMarkedBar);
}

void drawChartOver(QImage &picture, const ChartContent &content)
{
    // Checked in debug builds; elsewhere the caller alone answers for it.
    Q_ASSERT(picture.size() == ChartSize && picture.format() == QImage::Format_RGB32);
    QPainter painter(&picture);
    paintChartAlone(painter, content);
}
