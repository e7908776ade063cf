// The program's look on top of the platform style: a menu-bar entry shows its picture left of
// its caption, as in a menu, and a tooltip waits half a second before it appears. The platform
// style's icons of the menu bar's extension button are read when first drawn.
#pragma once

#include <QProxyStyle>

class TallyscopeStyle : public QProxyStyle {
    Q_OBJECT
public:
    // How long the pointer rests on a control before its tooltip appears.
    static constexpr int ToolTipDelay = 500;
    // The name of the menu-bar entry of the window menu: what a screen reader says for it. The
    // entry itself shows the program's picture alone, as a title bar would.
    static inline const QString WindowMenuName = QStringLiteral("Меню окна");

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
