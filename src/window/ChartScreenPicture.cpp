#include "ChartScreenPicture.h"

#include "CaptureScreenRect.h"
#include "SettledScreenCopy.h"
#ifdef Q_OS_WIN
#include "CaptureScreenWindows.h"
#endif

#include <QWidget>
#include <QWindow>

QImage chartScreenPicture(QWidget &chart, const QRegion &closed)
{
    const auto drawing = [&chart] {
        // The chart as it draws itself, at one picture pixel per chart pixel at any scale.
        QImage picture(chart.size(), QImage::Format_RGB32);
        chart.render(&picture);
        return picture;
    };
    // Where no program may read the screen (the offscreen platform, Wayland, Xwayland) the chart
    // is drawn instead.
    if (!screenPixelsReadable())
        return drawing();
    // The chart as the screen shows it: drawn at the screen's pixel ratio and sampled down as the
    // screen copy is.
    const auto asShown = [&chart, &drawing] {
        const qreal ratio = chart.devicePixelRatioF();
        if (ratio == 1)
            return drawing();
        QImage picture(QSize(qRound(chart.width() * ratio), qRound(chart.height() * ratio)), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        chart.render(&picture);
        QImage sampled = picture.scaled(chart.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        sampled.setDevicePixelRatio(1);
        return sampled;
    };
#ifdef Q_OS_WIN
    // From the screen's drawing context at the chart's place as Windows has it, once the window
    // has drawn itself again where the dialogs lay.
    Q_UNUSED(closed);
    Q_UNUSED(asShown);
    const QWidget &window = *chart.window();
    const QImage copy = CaptureWindowAreaFromScreen(*window.windowHandle(),
                                                    QRect(chart.mapTo(&window, QPoint(0, 0)), chart.size()));
#else
    const QImage copy = settledScreenCopy(QRect(chart.mapToGlobal(QPoint(0, 0)), chart.size()), closed, asShown);
#endif
    if (!isOneColour(copy))
        return copy;
    // A copy of one flat colour, of a chart that draws more than one, is what an X server that
    // cannot see the screen hands out (Xwayland without its signs in the environment): the
    // drawing stands in for it.
    QImage drawn = drawing();
    return isOneColour(drawn) ? copy : drawn;
}
