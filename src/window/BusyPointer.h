// The application-wide busy pointer while a command works: set when made, the previous pointer
// back when it goes, whichever way the command ends.
#pragma once

#include <QApplication>
#include <QCursor>

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};
