// A frameless window of one flat colour, shown at a place on the screen: what the tests that read
// the real screen lay over the chart, or copy on their own.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <memory>

inline std::unique_ptr<QWidget> colourWindow(const QRect &geometry, QRgb colour, Qt::WindowFlags flags = {})
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | flags);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setGeometry(geometry);
    window->show();
    return window;
}
