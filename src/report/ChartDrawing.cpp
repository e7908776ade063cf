#include "ChartDrawing.h"

#include "ChartFonts.h"
#include "ChartPainter.h"
#include "ResultChart.h"

#include <QGuiApplication>
#include <QPainter>

QImage chartDrawing(const ChartContent &content)
{
    const ChartFonts fonts = ChartFonts::standard();
    const ChartLayout layout = layOutChart(content, ChartSize, fonts);
    QImage picture(ChartSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintChart(painter, content, layout, fonts, QGuiApplication::palette(), NoMarkedBar);
    return picture;
}
