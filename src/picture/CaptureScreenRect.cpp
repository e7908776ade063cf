#include "CaptureScreenRect.h"

#include "DisplaySession.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

bool screenPixelsReadable()
{
    return screenPixelsReadable(currentDisplaySession());
}

bool isOneColour(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (row[x] != first)
                return false;
        }
    }
    return true;
}

QImage CaptureScreenRect(const QRect &screenRect)
{
    if (screenRect.isEmpty() || !screenPixelsReadable())
        return QImage();
    QScreen *screen = QGuiApplication::screenAt(screenRect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();

    // The screen below window 0 is the whole desktop in global coordinates; the window system
    // refuses to copy beyond it, so only the part on it is read and the rest stays black.
    const QRect onDesktop = screenRect & screen->virtualGeometry();
    QImage picture(screenRect.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (onDesktop.isEmpty())
        return picture;
    const QPixmap grab = screen->grabWindow(0, onDesktop.x(), onDesktop.y(), onDesktop.width(), onDesktop.height());
    if (grab.isNull())
        return QImage();

    // On a scaled screen the grab holds device pixels; sampling, not smoothing, keeps every
    // picture pixel a copy of one screen pixel.
    QImage part = grab.toImage().convertToFormat(QImage::Format_RGB32);
    if (part.size() != onDesktop.size())
        part = part.scaled(onDesktop.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    part.setDevicePixelRatio(1);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(onDesktop.topLeft() - screenRect.topLeft(), part);
    return picture;
}
