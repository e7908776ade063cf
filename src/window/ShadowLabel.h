// A label whose text stands on a shadow one pixel to the right and below, in the button-highlight
// colour, so that it looks raised from the face it lies on.
#pragma once

#include <QLabel>

class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
