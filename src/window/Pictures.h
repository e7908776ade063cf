// The program's own pictures: the four menu pictures, the program icon and the About window's
// icon. All are drawn here in code, pixel by pixel in small shapes, so that nothing of another
// program's artwork is needed.
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// Each menu picture is drawn on light grey (192, 192, 192), the colour of its lower-left pixel,
// which is its background and shows transparent.
inline constexpr QRgb PictureBackground = 0xFFC0C0C0;

// The pictures as drawn, in their own sizes: 16 x 14, 15 x 15, 18 x 18 and 16 x 16.
QImage dataPictureImage();
QImage savePictureImage();
QImage analysisPictureImage();
QImage chartPictureImage();

// A picture as a menu shows it in its 16 x 16 box: its lower-left colour transparent, a smaller
// picture centred, a larger one scaled down to the box.
QIcon menuPicture(const QImage &picture);

// Both 32 x 32, opaque, and different from each other.
QImage programIconImage();
// The program icon's drawing on a square of ProgramIconSize units, which programIconImage() takes
// one pixel each; the desktop's icon files, at every size and as SVG, are drawn from it too.
inline constexpr int ProgramIconSize = 32;
void drawProgramIcon(QPainter &painter);
QImage aboutIconImage();
