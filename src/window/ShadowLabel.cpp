/*
 * Paints the text twice with the same flags, the shadow first, so that the text proper covers it
 * wherever the two overlap.
 */
#include "ShadowLabel.h"

#include <QPainter>

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = contentsRect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(text.translated(1, 1), flags, this->text());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, flags, this->text());
}
