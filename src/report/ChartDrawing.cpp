#include "ChartDrawing.h"

#include "ChartFonts.h"
#include "ChartPainter.h"
#include "ResultChart.h"

#include <QGuiApplication>
#include <QPainter>

QImage chartDrawing(const ChartContent &content)
{
    QImage picture(ChartSize, QImage::Format_RGB32);
    drawChartOver(picture, content);
    return picture;
}

void drawChartOver(QImage &picture, const ChartContent &content)
{
    Q_ASSERT(picture.size() == ChartSize && picture.format() == QImage::Format_RGB32);
    const ChartFonts fonts = ChartFonts::standard();
    const ChartLayout layout = layOutChart(content, ChartSize, fonts);
    QPainter painter(&picture);
    paintChart(painter, content, layout, fonts, QGuiApplication::palette(), NoMarkedBar);
}
