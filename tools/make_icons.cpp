// Writes the program icon as the desktop's icon theme wants it, from the same drawing as the
// window's icon: one PNG for each size and one SVG, in the theme's folder layout.
//   make_icons OUTPUT_FOLDER ICON_NAME
// gives OUTPUT_FOLDER/<N>x<N>/apps/ICON_NAME.png and OUTPUT_FOLDER/scalable/apps/ICON_NAME.svg.
#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// Renders one shared drawing at several fixed pixel sizes and once as a scalable file. main checks
// the arguments, then calls writePng for each entry here and writeSvg last, stopping at the first
// failure. Files written before that failure stay on disk.
constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

bool writePng(const QString &folder, const QString &name, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    {
        // The inner block destroys the painter, and so ends painting, before the image is saved
        // below.
        QPainter painter(&image);
        // The casts keep the fraction that an integer division would drop.
        painter.scale(double(size) / ProgramIconSize, double(size) / ProgramIconSize);
        drawProgramIcon(painter);
    }
    // One arg call fills both %2 marks: folder "out" and size 48 give "out/48x48/apps".
    const QString sized = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    // mkpath also succeeds when the folder already exists, so repeated runs work.
    return QDir().mkpath(sized) && image.save(sized + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool writeSvg(const QString &folder, const QString &name)
{
    const QString scalable = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalable))
        return false;
    const QString path = scalable + QLatin1Char('/') + name + QStringLiteral(".svg");
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(ProgramIconSize, ProgramIconSize));
    // With the view box equal to the size, drawing units map one to one and need no scaling.
    svg.setViewBox(QRect(0, 0, ProgramIconSize, ProgramIconSize));
    svg.setTitle(QStringLiteral("Tallyscope"));
    svg.setDescription(QStringLiteral("A ring with a gap on a blue tile"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    drawProgramIcon(painter);
    // end() must come first, since it completes the file whose size is then checked; a missing
    // file counts as size 0.
    return painter.end() && QFileInfo(path).size() > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER ICON_NAME\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : Sizes) {
        if (!writePng(folder, name, size)) {
            std::fprintf(stderr, "make_icons: cannot write the %d pixel icon into %s\n", size, argv[1]);
            return 1;
        }
    }
    if (!writeSvg(folder, name)) {
        std::fprintf(stderr, "make_icons: cannot write the SVG icon into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
