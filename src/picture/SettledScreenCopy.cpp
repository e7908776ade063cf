/*
 * Copies the screen, compares the copy with the content's own drawing where closed windows
 * uncovered it, and copies again until the two agree or the patience runs out.
 */
#include "SettledScreenCopy.h"

#include "CaptureScreenRect.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace {

// Whether the two pictures have the same pixels within `part` (picture coordinates).
bool sameWithin(const QImage &copy, const QImage &drawn, const QRegion &part)
{
    // Equal sizes let the same coordinates serve both images. A null drawing never matches a copy,
    // so the caller then waits out its patience.
    if (copy.size() != drawn.size())
        return false;
    const QImage a = copy.convertToFormat(QImage::Format_RGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_RGB32);
    for (const QRect &rect : part) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y)) + rect.left();
            const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y)) + rect.left();
            if (!std::equal(rowA, rowA + rect.width(), rowB))
                return false;
        }
    }
    return true;
}

} // namespace

QImage settledScreenCopy(const QRect &screenRect, const QRegion &closed, const std::function<QImage()> &drawn,
                         std::chrono::milliseconds patience)
{
    QImage copy = CaptureScreenRect(screenRect);
    // What lies off every screen is never drawn there.
    QRegion onScreens;
    for (const QScreen *screen : QGuiApplication::screens())
        onScreens += screen->geometry();
    // Shifted to picture coordinates: with screenRect at (100, 50), a corner at (130, 70) becomes
    // (30, 20).
    const QRegion uncovered = (closed & screenRect & onScreens).translated(-screenRect.topLeft());
    if (copy.isNull() || uncovered.isEmpty())
        return copy;
    const QDeadlineTimer deadline(patience);
    // The content is drawn anew each round, since events handled in the loop may change it. With a
    // patience of 0 the first copy stands.
    while (!sameWithin(copy, drawn(), uncovered) && !deadline.hasExpired()) {
        QThread::msleep(10);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        copy = CaptureScreenRect(screenRect);
        if (copy.isNull())
            return copy;
    }
    return copy;
}
