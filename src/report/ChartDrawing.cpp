/*
 * Paints a chart into the caller's picture, laying the chart out on each call while reusing the
 * drawer's fonts and title.
 */
#include "ChartDrawing.h"

#include "ChartPainter.h"

#include <QGuiApplication>
#include <QPainter>

// bottomTitleReach_ is computed from fonts_, so fonts_ must stay declared before it.
LoneChartDrawer::LoneChartDrawer()
    : fonts_(ChartFonts::standard())
    , bottomTitleReach_(bottomTitleReach(ChartSize.width(), fonts_))
{
}

void LoneChartDrawer::drawOver(QImage &picture, const ChartContent &content)
{
    Q_ASSERT(picture.size() == ChartSize && picture.format() == QImage::Format_RGB32);
    // Only the first title, or one whose text has changed, is laid out anew.
    if (!bottomTitle_ || bottomTitle_->text() != content.bottomAxisTitle)
        bottomTitle_.emplace(content.bottomAxisTitle, fonts_.axisTitle, bottomTitleReach_);
    QPainter painter(&picture);
    paintChart(painter, content, *bottomTitle_, layOutChart(content, ChartSize, fonts_), fonts_, QGuiApplication::palette(),
               NoMarkedBar);
}
