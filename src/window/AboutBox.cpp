#include "AboutBox.h"

#include "Pictures.h"
#include "ShadowLabel.h"
#ifndef Q_OS_WIN
#include "WindowManagerHints.h"
#endif
#include "WindowMetrics.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// How long a tooltip stays once it has appeared.
constexpr int ToolTipDuration = 2500;

} // namespace

namespace {

Qt::WindowFlags aboutWindowFlags()
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
#ifdef Q_OS_WIN
    // Without a system menu, a dialog's title bar shows no icon of its own on Windows (wine shows
    // its default one); with it, the window's icon is there, as on the main window.
    flags |= Qt::WindowSystemMenuHint;
#endif
    return flags;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, aboutWindowFlags())
{
    setWindowTitle(QStringLiteral("О программе"));
    setWindowIcon(QIcon(QPixmap::fromImage(aboutIconImage())));
    setFont(windowFont());
    // Closing the main window ends the program, whether this window is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    const double scale = geometryScale(font());
    const auto place = [scale](QWidget *widget, int left, int top, int width, int height) {
        widget->setGeometry(scaled(left, top, width, height, scale));
    };
    const auto placeSizedToText = [scale](QLabel *label, int left, int top) {
        label->move(scaled(left, scale), scaled(top, scale));
        label->adjustSize();
    };
    setFixedSize(scaled(298, scale), scaled(225, scale));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    place(OKButton, 111, 196, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    Panel2 = new QFrame(this);
    place(Panel2, 8, 8, 281, 185);
    Panel2->setFrameStyle(QFrame::Box | QFrame::Sunken);   // lowered outside, raised inside
    Panel2->setLineWidth(1);
    Panel2->setAccessibleName(QStringLiteral("Сведения о программе"));

    WebLabel = new ShadowLabel(QStringLiteral("ORSA-Крепелин"), Panel2);
    place(WebLabel, 56, 10, 185, 15);
    QFont bold = font();
    bold.setBold(true);
    WebLabel->setFont(bold);
    WebLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    WebLabel->setWordWrap(true);
    WebLabel->setToolTip(QStringLiteral("RX Library Web Site"));
    WebLabel->setToolTipDuration(ToolTipDuration);

    AppIcon = new QLabel(Panel2);
    AppIcon->setPixmap(QPixmap::fromImage(programIconImage()));
    AppIcon->move(scaled(12, scale), scaled(8, scale));
    AppIcon->adjustSize();
    AppIcon->setToolTip(QStringLiteral("Click twice here!"));
    AppIcon->setAccessibleName(QStringLiteral("Значок программы"));
    AppIcon->setToolTipDuration(ToolTipDuration);

    Label1 = new QLabel(QStringLiteral(" Version 3.01 "), Panel2);
    placeSizedToText(Label1, 13, 76);

    Label2 = new QLabel(QStringLiteral("Copyright © 2024-2026 Tallyscope authors"), Panel2);
    placeSizedToText(Label2, 13, 95);

    Bevel1 = new QFrame(Panel2);
    place(Bevel1, 5, 120, 271, 2);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    Label4 = new QLabel(QStringLiteral("Contact points are: "), Panel2);
    place(Label4, 16, 128, 250, 13);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label5 = new QLabel(QStringLiteral("WWW: www.example.org/tallyscope"), Panel2);
    place(Label5, 16, 147, 250, 13);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label6 = new QLabel(QStringLiteral("E-Mail: tallyscope@example.com"), Panel2);
    place(Label6, 8, 164, 250, 13);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label6->setWordWrap(true);

    Label3 = new QLabel(QStringLiteral("Методика диагностики процессов\nвнимания и памяти\nпо Крепелину"), Panel2);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeSizedToText(Label3, 61, 28);
}

void TAboutBox::setVisible(bool visible)
{
    if (visible && !placed_) {
        // The frame around the window is known only once the window system has the window.
        create();
#ifndef Q_OS_WIN   // Windows draws the frame the window's flags ask for
        askForCloseOnlyFrame(*this);
#endif
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = frameGeometry().size();
        move(screen.left() + std::max(0, (screen.width() - outer.width()) / 2),
             screen.top() + std::max(0, (screen.height() - outer.height()) / 2));
        placed_ = true;
    }
    const bool appearing = visible && isHidden();
    QDialog::setVisible(visible);
    // The keyboard goes with the window that appears, so that Enter presses OK; a window manager
    // gives it none of its own to a window of the type above.
    if (appearing)
        activateWindow();
}

void TAboutBox::OKButtonClick()
{
    hide();
    emit confirmed();
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the window as it is; only OK and the close box put it away.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
