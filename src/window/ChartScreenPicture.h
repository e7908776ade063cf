// The picture "Chart" saves: the pixels of a chart's area as the screen shows them, so that a
// window, menu or tooltip lying over the chart is in it; or the chart drawn on its own where no
// program may read the screen.
#pragma once

#include <QImage>
#include <QRegion>

class QWidget;

// The pixels of `chart`'s area as the screen shows them, once the screen has drawn again what the
// windows that closed over `closed` covered; or the chart drawn on its own where no program may
// read the screen or the copy came back blank; a null image when the screen could not be copied.
QImage chartScreenPicture(QWidget &chart, const QRegion &closed);
