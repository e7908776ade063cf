#include "Pictures.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A few of the sixteen standard colours, so that the two pictures kept at sixteen colours stay so.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Navy = 0xFF000080;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF008000;
constexpr QRgb Olive = 0xFF808000;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Gray = 0xFF808080;
constexpr QRgb Blue = 0xFF0000FF;

QImage canvas(int width, int height, QRgb background = PictureBackground)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void box(QPainter &painter, int left, int top, int width, int height, QRgb fill, QRgb outline)
{
    painter.fillRect(left, top, width, height, QColor::fromRgb(outline));
    if (width > 2 && height > 2)
        painter.fillRect(left + 1, top + 1, width - 2, height - 2, QColor::fromRgb(fill));
}

void line(QPainter &painter, int x1, int y1, int x2, int y2, QRgb colour)
{
    painter.setPen(QColor::fromRgb(colour));
    painter.drawLine(x1, y1, x2, y2);
}

} // namespace

QImage dataPictureImage()
{
    // An open folder with a result sheet in it.
    QImage image = canvas(16, 14);
    QPainter painter(&image);
    box(painter, 1, 1, 5, 3, Yellow, Olive);           // the folder's tab
    box(painter, 1, 3, 13, 10, Yellow, Olive);         // its back
    box(painter, 5, 0, 8, 10, White, Black);           // the sheet
    line(painter, 7, 3, 10, 3, Navy);
    line(painter, 7, 5, 10, 5, Navy);
    line(painter, 7, 7, 9, 7, Navy);
    const QPoint front[] = {{1, 13}, {3, 7}, {15, 7}, {13, 13}};
    painter.setPen(QColor::fromRgb(Olive));
    painter.setBrush(QColor(255, 255, 128));
    painter.drawPolygon(front, 4);
    return image;
}

QImage savePictureImage()
{
    // A diskette.
    QImage image = canvas(15, 15);
    QPainter painter(&image);
    box(painter, 1, 0, 14, 15, Navy, Black);
    box(painter, 4, 1, 8, 6, White, Gray);             // the label
    line(painter, 5, 3, 10, 3, Red);
    box(painter, 5, 10, 6, 5, QColor(160, 160, 160).rgb(), Black);   // the shutter
    box(painter, 8, 11, 2, 3, Navy, Navy);
    return image;
}

QImage analysisPictureImage()
{
    // A written page with a turned-down corner.
    QImage image = canvas(18, 18);
    QPainter painter(&image);
    const QPoint page[] = {{3, 0}, {12, 0}, {15, 3}, {15, 17}, {3, 17}};
    painter.setPen(QColor::fromRgb(Black));
    painter.setBrush(QColor::fromRgb(White));
    painter.drawPolygon(page, 5);
    line(painter, 12, 0, 12, 3, Black);
    line(painter, 12, 3, 15, 3, Black);
    for (int row = 5; row <= 15; row += 2)
        line(painter, 5, row, row % 4 == 1 ? 13 : 10, row, Navy);
    return image;
}

QImage chartPictureImage()
{
    // Bars under a line, on white between two axes.
    QImage image = canvas(16, 16);
    QPainter painter(&image);
    box(painter, 1, 0, 15, 15, White, Gray);
    line(painter, 1, 0, 1, 14, Black);
    line(painter, 1, 14, 15, 14, Black);
    box(painter, 3, 10, 3, 4, Red, Black);
    box(painter, 7, 7, 3, 7, Red, Black);
    box(painter, 11, 9, 3, 5, Red, Black);
    line(painter, 2, 6, 6, 3, Green);
    line(painter, 6, 3, 10, 5, Green);
    line(painter, 10, 5, 14, 2, Green);
    return image;
}

QIcon menuPicture(const QImage &picture)
{
    constexpr int Box = 16;
    const QRgb background = picture.pixel(0, picture.height() - 1);
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        for (int x = 0; x < clear.width(); ++x) {
            if (clear.pixel(x, y) == background)
                clear.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    if (clear.width() > Box || clear.height() > Box)
        return QIcon(QPixmap::fromImage(clear.scaled(Box, Box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    QImage boxed(Box, Box, QImage::Format_ARGB32);
    boxed.fill(Qt::transparent);
    QPainter painter(&boxed);
    painter.drawImage((Box - clear.width()) / 2, (Box - clear.height()) / 2, clear);
    painter.end();
    return QIcon(QPixmap::fromImage(boxed));
}

void drawProgramIcon(QPainter &painter)
{
    // A ring with a gap, the figure the subject searches for, on a blue tile.
    painter.fillRect(QRectF(0, 0, ProgramIconSize, ProgramIconSize), QColor::fromRgb(Navy));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgb(White), 5, Qt::SolidLine, Qt::FlatCap));
    // From 30 degrees round to 330: the gap opens to the right.
    painter.drawArc(QRectF(6.5, 6.5, 19, 19), 30 * 16, 300 * 16);
}

QImage programIconImage()
{
    QImage image = canvas(ProgramIconSize, ProgramIconSize, Navy);
    QPainter painter(&image);
    drawProgramIcon(painter);
    return image;
}

QImage aboutIconImage()
{
    // A sum being checked: two rows of figures and a tick, on a yellow sheet. The figures are
    // strokes, not text, so that drawing the icon loads no font at start.
    QImage image = canvas(32, 32, White);
    QPainter painter(&image);
    box(painter, 2, 1, 28, 30, QColor(255, 255, 160).rgb(), Olive);
    const QRgb ink = Blue;
    for (const int left : {6, 12, 18}) {           // the first row: three figures
        box(painter, left, 5, 4, 7, ink, ink);
        painter.fillRect(left + 1, 6, 2, 5, QColor(255, 255, 160));
    }
    line(painter, 6, 14, 24, 14, ink);             // the line under the sum
    for (const int left : {8, 14}) {               // the result: two figures
        box(painter, left, 17, 4, 7, ink, ink);
        painter.fillRect(left + 1, 18, 2, 5, QColor(255, 255, 160));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(Green), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{20.5, 22.5}, {23.5, 26.5}, {28.5, 17.5}};
    painter.drawPolyline(tick, 3);
    return image;
}
