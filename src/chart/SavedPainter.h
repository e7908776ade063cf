// RAII bracket for a painter's state.
#pragma once

#include <QPainter>

// Saves the painter's state on construction and restores it when the scope ends, early returns
// included; the painter must outlive it.
class SavedPainter {
public:
    explicit SavedPainter(QPainter &painter) : painter_(painter) { painter_.save(); }
    ~SavedPainter() { painter_.restore(); }
    SavedPainter(const SavedPainter &) = delete;
    SavedPainter &operator=(const SavedPainter &) = delete;

private:
    QPainter &painter_;
};
