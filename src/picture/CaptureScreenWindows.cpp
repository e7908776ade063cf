#include "CaptureScreenWindows.h"

#include <QCoreApplication>
#include <QThread>
#include <QWindow>

#include <windows.h>
#include <dwmapi.h>

namespace {

// The drawing context of the whole screen, released however the copy ends.
class ScreenContext {
public:
    ScreenContext() : dc_(GetDC(nullptr)) {}
    ~ScreenContext()
    {
        if (dc_)
            ReleaseDC(nullptr, dc_);
    }
    ScreenContext(const ScreenContext &) = delete;
    ScreenContext &operator=(const ScreenContext &) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// A GDI object deleted however the copy ends.
template <typename Handle>
class GdiObject {
public:
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject()
    {
        if (handle_)
            DeleteObject(handle_);
    }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;
    Handle get() const { return handle_; }

private:
    Handle handle_;
};

// A memory drawing context with a bitmap selected into it while it lives.
class BitmapContext {
public:
    BitmapContext(HDC screen, HBITMAP bitmap)
        : memory_(CreateCompatibleDC(screen))
        , previous_(memory_ ? SelectObject(memory_, bitmap) : nullptr)
    {
    }
    ~BitmapContext()
    {
        if (previous_)
            SelectObject(memory_, previous_);
        if (memory_)
            DeleteDC(memory_);
    }
    BitmapContext(const BitmapContext &) = delete;
    BitmapContext &operator=(const BitmapContext &) = delete;
    HDC get() const { return previous_ ? memory_ : nullptr; }

private:
    HDC memory_;
    HGDIOBJ previous_;
};

// A plain copy of the screen's pixels of `place` (device pixels, screen coordinates) into a bitmap
// of the screen's own pixel format, then into an image.
QImage copyScreen(const QRect &place)
{
    const ScreenContext screen;
    if (!screen.get())
        return QImage();
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), place.width(), place.height()));
    if (!bitmap.get())
        return QImage();
    {
        const BitmapContext copy(screen.get(), bitmap.get());
        if (!copy.get()
            || !BitBlt(copy.get(), 0, 0, place.width(), place.height(), screen.get(), place.x(), place.y(),
                       SRCCOPY | CAPTUREBLT))
            return QImage();
    }
    QImage picture(place.size(), QImage::Format_RGB32);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = place.width();
    format.bmiHeader.biHeight = -place.height();   // top row first, as QImage has it
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Read once the bitmap is no longer selected into a drawing context.
    const int rows = GetDIBits(screen.get(), bitmap.get(), 0, UINT(place.height()), picture.bits(), &format,
                               DIB_RGB_COLORS);
    if (rows != place.height())
        return QImage();
    // The fourth byte of a 32-bit DIB pixel is unused and comes as 0; RGB32 wants it 0xFF.
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    return picture;
}

} // namespace

QImage CaptureWindowAreaFromScreen(const QWindow &window, const QRect &inClient)
{
    if (inClient.isEmpty())
        return QImage();
    const auto handle = HWND(window.winId());
    POINT origin = {0, 0};
    if (!ClientToScreen(handle, &origin))
        return QImage();
    const qreal ratio = window.devicePixelRatio();
    const QRect place(QPoint(origin.x, origin.y) + (QPointF(inClient.topLeft()) * ratio).toPoint(),
                      (QSizeF(inClient.size()) * ratio).toSize());

    // The place of a window that has just left the screen shows it until the window system has
    // taken it off and this window has drawn itself there again: the window repaints now, and the
    // screen is read until two copies a frame apart are alike.
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    constexpr int MostCopies = 25;
    QImage copy;
    for (int attempt = 0; attempt < MostCopies; ++attempt) {
        QCoreApplication::processEvents();
        // Waits for the compositor's next frame where there is one; returns at once elsewhere.
        DwmFlush();
        QImage next = copyScreen(place);
        if (next.isNull())
            return next;
        if (next == copy)
            break;
        copy = std::move(next);
        QThread::msleep(40);
    }
    if (copy.size() != inClient.size())
        copy = copy.scaled(inClient.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return copy;
}
