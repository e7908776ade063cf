// Holds back a widget's drawing while it is filled piece by piece; when the bracket closes the
// widget draws once, whichever way the filling ended.
#pragma once

#include <QWidget>

class UpdateBracket {
public:
    explicit UpdateBracket(QWidget &widget)
        : widget_(widget)
    {
        widget_.setUpdatesEnabled(false);
    }
    ~UpdateBracket() { widget_.setUpdatesEnabled(true); }
    UpdateBracket(const UpdateBracket &) = delete;
    UpdateBracket &operator=(const UpdateBracket &) = delete;

private:
    QWidget &widget_;
};
