// Where the program's windows that closed while it lived had lain on the screen (their frames, and
// a margin for the shadows window managers draw), for as long as it lives: what a screen copy
// taken after a dialog must wait for the screen to draw again.
#pragma once

#include <QObject>
#include <QRegion>

class ClosedWindows : public QObject {
public:
    ClosedWindows();
    ~ClosedWindows() override;
    ClosedWindows(const ClosedWindows &) = delete;
    ClosedWindows &operator=(const ClosedWindows &) = delete;

    const QRegion &area() const { return area_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRegion area_;
};
