#include "TallyscopeStyle.h"

#include "SavedPainter.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

// Free pixels between a menu-bar picture and its caption.
constexpr int PictureGap = 4;

// An entry shown as its picture alone (the window menu) needs no gap after it.
int gapBefore(const QString &caption)
{
    return caption.isEmpty() ? 0 : PictureGap;
}

// The caption drawn beside an entry's picture: none for the window menu, whose name is only
// spoken.
QString shownCaption(const QStyleOptionMenuItem &item)
{
    return item.text == TallyscopeStyle::WindowMenuName ? QString() : item.text;
}

const QStyleOptionMenuItem *barItemWithPicture(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    return item && !item->icon.isNull() ? item : nullptr;
}

// A style's icon read at its first use. Every menu bar asks for the icon of its extension button
// (shown only where the entries do not fit) when it is made, and reading the platform style's
// icon file then loads each of the toolkit's image-format plugins and the libraries they bring,
// none of which the window's first paint needs.
class IconReadWhenUsed : public QIconEngine {
public:
    IconReadWhenUsed(const QStyle *platformStyle, QStyle::StandardPixmap which, const QWidget *widget)
        : platformStyle_(platformStyle)
        , which_(which)
        , widget_(widget)
    {
    }

    QIconEngine *clone() const override { return new IconReadWhenUsed(*this); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }

private:
    const QIcon &icon()
    {
        if (!read_) {
            read_ = true;
            // A style replaced meanwhile has gone with its platform style: the application's own.
            const QStyle *style = platformStyle_ ? platformStyle_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_);
        }
        return icon_;
    }

    QPointer<const QStyle> platformStyle_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    bool read_ = false;
    QIcon icon_;
};

} // namespace

QIcon TallyscopeStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The extension buttons ask without an option: there is none to keep for later.
    if (!option && (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton))
        return QIcon(new IconReadWhenUsed(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void TallyscopeStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    const QStyleOptionMenuItem *item = element == CE_MenuBarItem ? barItemWithPicture(option) : nullptr;
    if (!item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The platform style draws the entry's ground and highlight; picture and caption go on top.
    QStyleOptionMenuItem ground(*item);
    ground.icon = QIcon();
    ground.text.clear();
    QProxyStyle::drawControl(element, &ground, painter, widget);

    const QString caption = shownCaption(*item);
    const bool enabled = item->state & State_Enabled;
    // Fusion fills an open entry with the highlight; the Windows styles draw it sunken on the
    // menu bar's own ground, where the highlight's text colour (white) would vanish.
    const bool highlighted = (item->state & State_Selected) && (item->state & State_Sunken)
                             && baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
    const int side = pixelMetric(PM_SmallIconSize, option, widget);
    const QSize captionSize = item->fontMetrics.size(Qt::TextShowMnemonic, caption);
    const int width = side + gapBefore(caption) + captionSize.width();
    const QRect content(item->rect.left() + (item->rect.width() - width) / 2,
                        item->rect.top(), width, item->rect.height());

    const QRect picture(content.left(), content.top() + (content.height() - side) / 2, side, side);
    {
        // The Windows styles grey a disabled picture by its lightness alone, so that a dark one
        // (Save's disk) still looks available: there it is drawn faint as well.
        const SavedPainter faint(*painter);
        if (!enabled && baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
            painter->setOpacity(0.45);
        item->icon.paint(painter, picture, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    }

    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    if (!styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    const QRect text = content.adjusted(side + gapBefore(caption), 0, 0, 0);
    drawItemText(painter, text, flags, item->palette, enabled, caption,
                 highlighted ? QPalette::HighlightedText : QPalette::ButtonText);
}

QSize TallyscopeStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                        const QSize &contentsSize, const QWidget *widget) const
{
    const QStyleOptionMenuItem *item = type == CT_MenuBarItem ? barItemWithPicture(option) : nullptr;
    if (!item)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // The menu bar measures a pictured entry by its picture alone.
    const QString caption = shownCaption(*item);
    const QSize captionSize = item->fontMetrics.size(Qt::TextShowMnemonic, caption);
    const QSize both(contentsSize.width() + gapBefore(caption) + captionSize.width(),
                     std::max(contentsSize.height(), captionSize.height()));
    return QProxyStyle::sizeFromContents(type, option, both, widget);
}

int TallyscopeStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return ToolTipDelay;
    // Alt pressed and released alone puts the keyboard on the menu bar, as on the desktop the
    // program was made for.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return true;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
